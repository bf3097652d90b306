// Writes the game's desktop icon for the install: one PNG for each size,
// "<folder>/<N>x<N>/apps/poppet.png", as the icon theme lays them out.
#include "app/AppIcon.h"
#include "engine/render/ImageFiles.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: poppet_icon FOLDER\n", stderr);
        return 2;
    }
    const std::filesystem::path root = argv[1];
    for (const int size : app::kAppIconSizes) {
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path folder = root / name / "apps";
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error || !engine::render::SavePng(app::PaintAppIcon(size), (folder / "poppet.png").string())) {
            std::fprintf(stderr, "poppet_icon: cannot write the %s icon in %s\n", name.c_str(), folder.c_str());
            return 1;
        }
    }
    return 0;
}
