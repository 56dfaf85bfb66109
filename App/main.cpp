#include "Core/Services/VelkFonts.hpp"
#include "Core/Settings/PreferenceDefaults.hpp"

int main() {
    velk::PreferenceDefaults::registerDefaults();
    velk::VelkFonts::registerFonts();
    return 0;
}
