// lumidor-sheet: lays screenshots out on one contact sheet, each with its name under it.
#include "sheet/ContactSheet.h"

#include "engine/Services.h"
#include "engine/text/FontLibrary.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <iostream>

int main(int argc, char** argv) {
    using namespace lumidor;
    SheetLayout layout;
    std::filesystem::path output;
    std::vector<std::filesystem::path> inputs;
    bool plain = false;

    CLI::App app("Lays screenshots out on one contact sheet, each with its name under it.");
    app.add_option("--title", layout.title, "the line across the top");
    app.add_option("--columns", layout.columns, "pictures a row")->check(CLI::Range(1, 64));
    app.add_option("--width", layout.thumbnailWidth, "the width of each picture in pixels")
        ->check(CLI::Range(16, 1080));
    app.add_flag("--plain", plain, "writes the one picture at the width alone, with no name, title or border");
    app.add_option("SHEET", output, "the PNG to write")->required();
    app.add_option("PICTURES", inputs, "the screenshots, in order")->required();
    CLI11_PARSE(app, argc, argv);
    // CLI11 cannot express this rule through either option alone, so it is checked after parsing.
    // Wrong usage exits with 2, trouble with a file with 1.
    if (plain && inputs.size() != 1) {
        std::cerr << "lumidor-sheet: --plain takes one picture\n";
        return 2;
    }

    std::vector<SheetPicture> pictures;
    // All pictures are loaded before anything is written, so one unreadable file ends the run with
    // no sheet. Their order on the command line is their order on the sheet.
    for (const auto& input : inputs) {
        auto image = Image::load(input);
        if (!image) {
            std::cerr << fmt::format("lumidor-sheet: {} is not a readable PNG\n", input.string());
            return 1;
        }
        pictures.push_back({std::move(*image), captionOf(input)});
    }

    // The captions are set in the system font, which the font library finds through the services.
    const Services services(ServiceOptions{});
    // Declared after the services, and so destroyed before them: the library can rely on them for
    // its whole life.
    FontLibrary fonts;
    // front() has a picture here, since PICTURES is required and --plain has been held to exactly
    // one.
    const Image sheet = plain ? scaledToWidth(pictures.front().image, layout.thumbnailWidth)
                              : makeContactSheet(pictures, layout, fonts);
    if (!sheet.save(output)) {
        std::cerr << fmt::format("lumidor-sheet: cannot write {}\n", output.string());
        return 1;
    }
    return 0;
}
