// lumidor-pack: turns the sources under content/ into the files the game reads.
#include "ArtList.h"
#include "PackError.h"
#include "Palette.h"
#include "Sheet.h"
#include "Synth.h"
#include "TableText.h"
#include "data/cipher/CHMXMLEncryptHelper.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace lumidor {
namespace {

using Path = std::filesystem::path;

// AES works on blocks of 16 bytes, so enciphered data has a length that divides evenly by this.
constexpr std::size_t kCipherBlock = 16;

// One set of options serves all the subcommands. CLI11 fills in what the chosen command was given,
// and the other fields keep their defaults, so an empty path or string means that the option was
// left out.
struct Options {
    Path input;
    Path output;
    Path image;
    Path palette;
    std::string skin;
    std::vector<std::string> values;
    double scale = 1;
    bool encipher = false;
    Path key;
    Path depfile;
};

Palette paletteOf(const Options& o) {
    // The skin picks the column to read from the table, so one without the other is refused. With
    // neither, the art is rendered with a default palette.
    if (o.palette.empty() != o.skin.empty()) throw PackError("--palette and --skin go together");
    return o.palette.empty() ? Palette() : Palette::load(o.palette, o.skin);
}

void cipher(const Options& o, bool encipher) {
    const CHMXMLEncryptHelper& helper = CHMXMLEncryptHelper::_instance;
    std::string bytes = readInput(o.input);
    // Only deciphering needs whole blocks: 40 bytes leave 8 over and are refused, while 48 make
    // three blocks and pass. Enciphering takes any length, since it pads.
    if (!encipher && bytes.size() % kCipherBlock != 0)
        throw PackError(o.input, "is {} bytes, not whole blocks of {}, so it was never enciphered", bytes.size(),
                        kCipherBlock);
    // Without an output, the helper rewrites the file itself through its path, and the bytes read
    // above have served only the length check. The early return keeps the code below from writing
    // to an empty path.
    if (o.output.empty()) {
        if (!(encipher ? helper.encodeAES(o.input) : helper.decodeFile(o.input)))
            throw PackError(o.input, "cannot be rewritten");
        return;
    }
    // Both calls change the buffer in place, so the next line writes their result and not the
    // input.
    encipher ? helper.encodeBuffer(bytes) : helper.decodeBuffer(bytes);
    writeOutput(o.output, bytes);
}

void table(const Options& o) {
    // The table is checked and given its line ends while it is still plain text; once enciphered
    // it could no longer be read as a table.
    std::string text = normaliseTable(readInput(o.input), o.input);
    if (o.encipher) CHMXMLEncryptHelper::_instance.encodeBuffer(text);
    writeOutput(o.output, text);
}

void svg(const Options& o) {
    // The test is negated so that NaN, which fails every comparison, is refused along with 0 and
    // negative numbers.
    if (!(o.scale > 0)) throw PackError("--scale must be above 0");
    writeOutput(o.output, renderArt(sourceInSkin(o.input, o.skin), o.values, paletteOf(o), o.scale).png());
}

void sheet(const Options& o) {
    const Palette palette = paletteOf(o);
    std::vector<SheetFrame> frames;
    std::string dependencies;
    for (const ArtEntry& entry : readArtList(o.input)) {
        const Path source = sourceInSkin(entry.source, o.skin);
        frames.push_back({entry.name, renderArt(source, entry.values, palette, o.scale)});
        // Each path brings its own leading space, so the finished line reads as a make rule: the
        // plist, a colon, then the sources.
        dependencies += " " + std::filesystem::absolute(source).string();
    }
    const PackedSheet packed = packSheet(frames, o.image.filename().string());
    writeOutput(o.image, packed.png);
    writeOutput(o.output, packed.plist);
    if (!o.depfile.empty())
        writeOutput(o.depfile, std::filesystem::absolute(o.output).string() + ":" + dependencies + "\n");
}

void sound(const Options& o) {
    // The tonic comes from a file of its own and is needed while parsing, before any voice is
    // synthesised.
    const auto voices = parseRecipe(readInput(o.input), readTonic(o.key), o.input);
    writeOutput(o.output, encodeWav(synthesise(voices), o.input));
}

} // namespace
} // namespace lumidor

int main(int argc, char** argv) {
    using namespace lumidor;
    Options o;
    CLI::App app("Turns Lumidor's content sources into the files that the game reads.", "lumidor-pack");
    // Exactly one subcommand must be named, so just one of the parsed() tests further down holds.
    app.require_subcommand(1);

    // CLI11 keeps references to these fields and fills them while parsing, so the options are
    // captured by reference and have to exist until parsing is done.
    const auto addPalette = [&o](CLI::App* command) {
        command->add_option("--palette", o.palette, "The palette table: a column of values for each skin")
            ->check(CLI::ExistingFile);
        command->add_option("--skin", o.skin, "The skin's folder, which names its column in the palette");
        command->add_option("--scale", o.scale, "Pixels for each pixel of the SVG (1)");
    };

    auto* encipher = app.add_subcommand("encipher", "Encipher a data file under the data key, zero-padded to blocks");
    auto* decipher = app.add_subcommand("decipher", "Decipher a data file; its padding stays");
    for (auto* command : {encipher, decipher}) {
        command->add_option("FILE", o.input, "The file")->required();
        command->add_option("-o,--output", o.output, "Where to write it (in place when left out)");
    }

    auto* tableCommand = app.add_subcommand("table", "Check a table and write it with CR-LF line ends");
    tableCommand->add_option("TABLE", o.input, "The table")->required();
    tableCommand->add_option("OUTPUT", o.output, "Where to write it")->required();
    tableCommand->add_flag("--encipher", o.encipher, "Encipher it as well");

    auto* svgCommand = app.add_subcommand("svg", "Render an SVG, or a template of one, to PNG");
    svgCommand->add_option("SVG", o.input, "The SVG")->required();
    svgCommand->add_option("OUTPUT", o.output, "The PNG to write")->required();
    svgCommand->add_option("--set", o.values, "NAME=VALUE for the template, over the palette");
    addPalette(svgCommand);

    auto* sheetCommand = app.add_subcommand("sheet", "Pack the pictures of a list into one PNG and its plist");
    sheetCommand->add_option("LIST", o.input, "Lines of: frame name, source, NAME=VALUE...")->required();
    sheetCommand->add_option("PLIST", o.output, "The plist to write")->required();
    sheetCommand->add_option("IMAGE", o.image, "The PNG to write")->required();
    sheetCommand->add_option("--depfile", o.depfile, "Where to list the sources read, for the build");
    addPalette(sheetCommand);

    auto* soundCommand = app.add_subcommand("sound", "Synthesise a sound from a recipe to 16-bit mono WAV");
    soundCommand->add_option("RECIPE", o.input, "The recipe")->required();
    soundCommand->add_option("OUTPUT", o.output, "The WAV to write")->required();
    // This key is a musical one, read by readTonic; it has nothing to do with the data key of the
    // cipher commands.
    soundCommand->add_option("--key", o.key, "The file that sets the key of every sound")->required();

    // The macro returns from main by itself on a bad command line or a request for help, so no
    // command runs then.
    CLI11_PARSE(app, argc, argv);
    try {
        if (encipher->parsed()) cipher(o, true);
        if (decipher->parsed()) cipher(o, false);
        if (tableCommand->parsed()) table(o);
        if (svgCommand->parsed()) svg(o);
        if (sheetCommand->parsed()) sheet(o);
        if (soundCommand->parsed()) sound(o);
    } catch (const std::exception& error) {
        // An exception from a command ends here as one line on the error stream and a non-zero
        // exit code, which lets a build stop.
        std::cerr << "lumidor-pack: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
