#include "Core/Settings/PreferenceDefaults.hpp"
#include "Core/Services/VelkFonts.hpp"

int main() {
    velk::PreferenceDefaults::registerDefaults();
    velk::VelkFonts::registerFonts();
    return 0;
}
