find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(PkgConfig REQUIRED)

pkg_check_modules(toml REQUIRED IMPORTED_TARGET tomlplusplus)
add_library(dm_toml INTERFACE)
target_link_libraries(dm_toml INTERFACE PkgConfig::toml)

# What only the platform layer may touch.
pkg_check_modules(devices REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf glesv2 openal bullet)
add_library(dm_devices INTERFACE)
target_link_libraries(dm_devices INTERFACE PkgConfig::devices)
