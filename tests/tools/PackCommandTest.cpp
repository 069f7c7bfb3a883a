/*
 * Runs the lumidor-pack program through the shell and checks the files and messages it leaves. The
 * tests that run it fill a fresh temporary folder with inputs, pass pack() arguments whose paths
 * are relative to that folder, and read the results back from disk. Tables come back through
 * CCSVReader and the game's loader, sheets through TextureCache and single pictures through
 * Raster. One test leaves the program out and compares what Raster draws and encodes with what the
 * engine's Image decodes.
 */
#include "Raster.h"
#include "data/TableFile.h"
#include "engine/Services.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"
#include "support/TempFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <sys/wait.h>

namespace lumidor {
namespace {

using testing::HasSubstr;

struct Outcome {
    int status;
    std::string errors;
};

/// Runs lumidor-pack in the folder with the given arguments.
Outcome pack(const TempFolder& folder, const std::string& arguments) {
    const auto errors = folder.path() / "errors.txt";
    // The cd lets the arguments name files relative to the folder. They go in unquoted, so the
    // shell splits them and callers quote what it would otherwise interpret, as in --set
    // 'fill=var(--ink)'. Standard error is kept in errors.txt and standard output is dropped.
    const auto command = fmt::format("cd '{}' && '{}' {} 2>'{}' >/dev/null", folder.path().string(), LUMIDOR_PACK,
                                     arguments, errors.string());
    const int status = std::system(command.c_str());
    // An exit status lies between 0 and 255, so -1 can't be mistaken for one when the shell did
    // not exit normally.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(errors).value_or("")};
}

// The first column names a value and each further column holds it for one skin: ink is red under
// night and blue under paper, size is 8 and 16.
const std::string kPalette = "name,night,paper\nink,#ff0000,#0000ff\nsize,8,16\n";

TEST(PackCommand, EnciphersSoThatTheGameReadsTheSameTable) {
    const TempFolder folder;
    const std::string plain = "Stage,Cells\r\n1,3^4^5\r\n2,\"a,b\"\r\n";
    // The lengths are 31, 16 and 17 bytes: a last block one byte short, exactly one block, and a
    // single byte in a second block.
    for (const std::size_t length : {plain.size(), std::size_t{16}, std::size_t{17}}) {
        SCOPED_TRACE(length);
        const std::string text = plain.substr(0, length);
        // In place one way, to another file the other, and each way both.
        for (const auto& [encipher, decipher] :
             {std::pair{"encipher packed.csv", "decipher packed.csv -o plain.csv"},
              std::pair{"encipher stage.csv -o packed.csv", "decipher packed.csv"}}) {
            folder.write("stage.csv", text);
            // Both inputs are written anew for each pair because the in-place commands overwrite
            // packed.csv. Removing plain.csv makes sure that the file read below comes from this
            // round.
            folder.write("packed.csv", text);
            std::filesystem::remove(folder.path() / "plain.csv");
            ASSERT_EQ(pack(folder, encipher).status, 0);
            const std::string packed = readFile(folder.path() / "packed.csv").value();
            // Rounds up to whole blocks of 16: 31 and 17 bytes both become 32, while 16 stays 16
            // with no extra block.
            EXPECT_EQ(packed.size(), (text.size() + 15) / 16 * 16);
            // The first ten characters, "Stage,Cell", must be gone, which a plain copy of the
            // input would fail.
            EXPECT_EQ(packed.find(text.substr(0, 10)), std::string::npos);

            ASSERT_EQ(pack(folder, decipher).status, 0);
            const auto deciphered = readFile(
                folder.path() /
                (std::string_view(decipher).find("-o") != std::string_view::npos ? "plain.csv" : "packed.csv"));
            // Deciphering does not strip the padding: 31 bytes come back with one zero byte after
            // them, 17 with fifteen.
            EXPECT_EQ(deciphered, text + std::string(packed.size() - text.size(), '\0'));
            CCSVReader fromPacked;
            CCSVReader fromPlain;
            // The reader has to ignore those trailing zero bytes, or the padded text would give
            // other rows than the plain one.
            fromPacked.CSVRead(deciphered.value_or(""));
            fromPlain.CSVRead(text);
            EXPECT_EQ(fromPacked.rows(), fromPlain.rows());
        }
    }

    // Through the game's own loader, the packed table reads as the plain one.
    folder.write("content.csv", "Stage,Cells\n1,3^4^5\n2,\"a,b\"");
    // The source has bare line feeds and no final line end, so the text can equal plain only if
    // the command writes CRLF after each line. The folder assets/data does not exist yet and has
    // to be made by the command.
    ASSERT_EQ(pack(folder, "table content.csv assets/data/stage.csv --encipher").status, 0);
    const Services services({.assetFolders = {folder.path() / "assets"}});
    EXPECT_EQ(loadText("data/stage.csv", TableForm::Enciphered), plain);
    const Table table = loadTable("data/stage.csv", TableForm::Enciphered);
    ASSERT_EQ(table.size(), 2U);
    // The second data row: the quotes keep the comma inside one cell and are not part of its text.
    EXPECT_EQ(table.begin()[1].text("Cells"), "a,b");
}

TEST(PackCommand, RendersATemplateInEachSkinAndAtAScale) {
    const TempFolder folder;
    folder.write("palette.csv", kPalette);
    folder.write("dot.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="var(--size)" height="4">
        <rect width="100%" height="100%" fill="var(--fill)"/></svg>)svg");
    // A file with the skin's name before its extension replaces the template for that skin. It
    // differs from dot.svg in size and colour, so the result shows which of the two was drawn.
    folder.write("dot.paper.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="2">
        <rect width="2" height="2" fill="#00ff00"/></svg>)svg");

    // The value given for fill is itself a reference, so it must be resolved through the palette:
    // night's ink makes the picture red, and night's size makes it 8 wide.
    ASSERT_EQ(pack(folder, "svg dot.svg night.png --palette palette.csv --skin night --set 'fill=var(--ink)'").status,
              0);
    // The paper variant is 2 by 2, so a scale of 3 gives 6 by 6 in its own green.
    ASSERT_EQ(pack(folder, "svg dot.svg paper.png --palette palette.csv --skin paper --scale 3").status, 0);
    // With no palette, --set supplies both values. A picture of 5 by 4 at half scale would be 2.5
    // by 2, and the half pixel counts as a whole one: 3 by 2.
    ASSERT_EQ(pack(folder, "svg dot.svg plain.png --set size=5 --set fill=#000080 --scale 0.5").status, 0);

    // The colours are listed blue first because a Raster pixel holds its bytes in the order blue,
    // green, red, alpha.
    const struct {
        const char* file;
        int width, height;
        unsigned char blue, green, red;
    } cases[] = {{"night.png", 8, 4, 0, 0, 255}, {"paper.png", 6, 6, 0, 255, 0}, {"plain.png", 3, 2, 128, 0, 0}};
    for (const auto& [file, width, height, blue, green, red] : cases) {
        SCOPED_TRACE(file);
        const Raster picture = Raster::fromPng(folder.path() / file);
        EXPECT_EQ(picture.width(), width);
        EXPECT_EQ(picture.height(), height);
        const unsigned char* pixel = picture.pixel(1, 1);
        EXPECT_EQ(pixel[0], blue);
        EXPECT_EQ(pixel[1], green);
        EXPECT_EQ(pixel[2], red);
        EXPECT_EQ(pixel[3], 255);
    }
}

TEST(PackCommand, PacksASheetThatTheEngineReadsWithTheRightRectangles) {
    const TempFolder folder;
    folder.write("palette.csv", kPalette);
    folder.write("_box.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="var(--w)" height="var(--h)">
        <rect width="100%" height="100%" fill="var(--ink)"/></svg>)svg");
    folder.write("frames/_green.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="70">
        <rect width="30" height="70" fill="#00ff00"/></svg>)svg");
    // A line gives the frame's name, its source and the values for the template; the comments and
    // the blank line must be skipped. The ink set for small.png wins over the palette's, so that
    // frame is white while wide.png takes paper's blue.
    folder.write("ui.sheet", "# frame  source  values\n"
                             "wide.png     _box.svg  w=90 h=20   # a comment\n"
                             "\n"
                             "tall.png     frames/_green.svg\n"
                             "small.png    _box.svg  w=6 h=6 ink=#ffffff\n");
    ASSERT_EQ(
        pack(folder, "sheet ui.sheet out/ui.plist out/ui.png --palette palette.csv --skin paper --depfile ui.d").status,
        0);
    // The dependency file has to name the pictures that the sheet refers to, so that a build can
    // notice when one of them changes.
    EXPECT_THAT(readFile(folder.path() / "ui.d").value(), HasSubstr("frames/_green.svg"));

    const Services services({.assetFolders = {folder.path()}});
    TextureCache cache;
    cache.addSheet("out/ui.plist", "out/ui.png");
    const Raster sheet = Raster::fromPng(folder.path() / "out/ui.png");
    // The fewest pixels that take the three frames with their gaps: two shelves across 128, not a square of 128.
    EXPECT_EQ(sheet.width(), 128);
    // The tallest frames of the two shelves are 70 and 6 pixels high, which leaves 8 rows for the
    // gaps.
    EXPECT_EQ(sheet.height(), 84);
    const struct {
        const char* name;
        float width, height;
        unsigned char blue, green, red;
    } frames[] = {{"wide.png", 90, 20, 255, 0, 0}, {"tall.png", 30, 70, 0, 255, 0}, {"small.png", 6, 6, 255, 255, 255}};
    std::vector<Rect> rects;
    for (const auto& [name, width, height, blue, green, red] : frames) {
        SCOPED_TRACE(name);
        const SpriteFrame frame = cache.frameByName(name);
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame.rect.size.width, width);
        EXPECT_EQ(frame.rect.size.height, height);
        // Every corner pixel of the rectangle is the frame's, and the pixels just outside it are not.
        const int left = static_cast<int>(frame.rect.origin.x);
        const int top = static_cast<int>(frame.rect.origin.y);
        for (const auto& [x, y] : {std::pair{left, top}, {left + int(width) - 1, top + int(height) - 1}}) {
            const unsigned char* pixel = sheet.pixel(x, y);
            EXPECT_EQ((std::array{pixel[0], pixel[1], pixel[2], pixel[3]}),
                      (std::array<unsigned char, 4>{blue, green, red, 255}));
        }
        // Looking one pixel to the left also needs an empty margin at the sheet's own edge, since
        // a frame in column 0 would have no such pixel.
        EXPECT_EQ(sheet.pixel(left - 1, top)[3], 0);
        EXPECT_EQ(sheet.pixel(left, top + int(height))[3], 0);
        // Comparing with the frames seen so far covers each pair once.
        for (const Rect& other : rects) EXPECT_TRUE(other.intersection(frame.rect).empty());
        rects.push_back(frame.rect);
    }
}

TEST(PackCommand, WritesPicturesThatTheEngineReadsAsTheyWereDrawn) {
    const TempFolder folder;
    // Every shade of alpha over a colour, and an opaque gradient, which is stored without alpha.
    for (const char* fill : {"#ff8040", "#3ecf8e"}) {
        // The orange gradient starts at opacity 0 and ends opaque, so its picture needs an alpha
        // channel; the green one is opaque throughout.
        const bool translucent = fill == std::string_view("#ff8040");
        SCOPED_TRACE(fill);
        const std::string svg = fmt::format(
            R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="2"><defs><linearGradient id="g">
            <stop offset="0" stop-color="{}" stop-opacity="{}"/><stop offset="1" stop-color="#101030"/>
            </linearGradient></defs><rect width="256" height="2" fill="url(#g)"/></svg>)svg",
            fill, translucent ? 0 : 1);
        const Raster drawn = Raster::fromSvg(svg, 1, "gradient.svg");
        folder.write("gradient.png", drawn.png());
        const auto image = Image::load(folder.path() / "gradient.png");
        ASSERT_TRUE(image);
        ASSERT_EQ(image->size(), (PixelSize{256, 2}));
        EXPECT_EQ(image->isOpaque(), !translucent);
        for (int x = 0; x < 256; ++x) {
            const unsigned char* bgra = drawn.pixel(x, 1);
            const Rgba read = image->at(x, 1);
            // Raster keeps blue first and Image gives red first, so the drawn bytes are reordered.
            // Arrays of int make a failure print numbers instead of characters.
            ASSERT_EQ((std::array<int, 4>{read.r, read.g, read.b, read.a}),
                      (std::array<int, 4>{bgra[2], bgra[1], bgra[0], bgra[3]}))
                << "at " << x;
        }
    }
}

TEST(PackCommand, RefusesBadInputWithAMessageAndLeavesNoOutput) {
    const TempFolder folder;
    folder.write("palette.csv", kPalette);
    folder.write("nosize.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg"><rect width="4" height="4"/></svg>)svg");
    folder.write("unknown.svg",
                 R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4" fill="var(--nope)"/>)svg");
    folder.write("broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\"");
    // The explicit length of 10 is needed because a view made from the bare literal would end at
    // the zero byte.
    folder.write("zero.csv", std::string_view("a,b\r\n1,\0\r\n", 10));
    // One file serves two cases: its 11 bytes are not whole blocks for decipher, and \xe9 followed
    // by a comma is not valid UTF-8 for table.
    folder.write("latin1.csv", "a,b\r\nn\xe9,1\r\n");
    // Neither tone has an at=, so both start together, and two levels of 0.7 can add up to 1.4,
    // past full scale.
    folder.write("loud.recipe", "tone note=1 for=0.2 gain=0.7\ntone note=8 for=0.2 gain=0.7\n");
    folder.write("odd.recipe", "tone note=1 for=0.1\nchime note=2 for=0.1\n");
    folder.write("key.txt", "tonic=440\n");
    folder.write("empty.sheet", "# nothing yet\n");
    folder.write("missing.sheet", "a.png _gone.svg\n");

    // In the cases of the unknown skin and the malformed --set the picture also lacks a size, so
    // the mistake in the arguments has to be the one reported.
    const struct {
        std::string arguments, message;
    } cases[] = {
        {"encipher gone.csv -o out", "gone.csv: cannot be read"},
        {"decipher latin1.csv -o out", "latin1.csv: is 11 bytes, not whole blocks of 16"},
        {"table zero.csv out", "zero.csv: line 2 holds a zero byte"},
        {"table latin1.csv out", "latin1.csv: line 2 is not UTF-8"},
        {"svg nosize.svg out", "nosize.svg: needs a width and a height"},
        {"svg unknown.svg out --palette palette.csv --skin night",
         "unknown.svg: names \"nope\", which the palette lacks"},
        {"svg broken.svg out", "broken.svg: is not SVG"},
        {"svg nosize.svg out --palette palette.csv --skin dusk", "has no column for the skin \"dusk\""},
        {"svg nosize.svg out --set novalue", "\"novalue\" is not of the form name=value"},
        {"sound loud.recipe out --key key.txt", "loud.recipe: would clip"},
        {"sound odd.recipe out --key key.txt", "odd.recipe: line 2: \"chime\" is neither tone nor noise"},
        {"sheet empty.sheet out out.png", "empty.sheet: lists no pictures"},
        {"sheet missing.sheet out out.png", "_gone.svg: cannot be read"},
    };
    for (const auto& [arguments, message] : cases) {
        SCOPED_TRACE(arguments);
        const Outcome outcome = pack(folder, arguments);
        EXPECT_NE(outcome.status, 0);
        EXPECT_THAT(outcome.errors, HasSubstr(message));
        EXPECT_THAT(outcome.errors, testing::StartsWith("lumidor-pack: "));
        // All cases share one folder, so a file left behind by one would fail the later ones too.
        // The partial name is checked as well as the final ones.
        for (const char* output : {"out", "out.png", "out.partial"})
            EXPECT_FALSE(std::filesystem::exists(folder.path() / output));
    }

    // A failed run leaves an earlier output as it was.
    folder.write("out", "earlier");
    // The command may replace an existing output only once its input has proved good.
    EXPECT_NE(pack(folder, "table zero.csv out").status, 0);
    EXPECT_EQ(readFile(folder.path() / "out"), "earlier");
}

} // namespace
} // namespace lumidor
