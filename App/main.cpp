#include "Core/PreferenceDefaults.hpp"
#include "Core/VelkFonts.hpp"

int main() {
    velk::PreferenceDefaults::registerDefaults();
    velk::VelkFonts::registerFonts();
    return 0;
}
