// Photometric files: reading them as they are published, and what is made of them.

#include <windows.h>

#include <gdiplus.h>

#include <sstream>

#include "com/scope_exit.h"
#include "com/text.h"
#include "com/variant_array.h"
#include "frame/deployment.h"
#include "support/assertions.h"
#include "support/files.h"
#include "support/objects.h"
#include "support/product_description.h"
#include "support/sample_product.h"

namespace vantrel::test {
namespace {

using testing::ElementsAre;

std::string Example(const std::wstring& name) {
    return ReadWholeFile(SourcePath(L"examples/photometry/" + name));
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement that contains `from` is not
    // replaced again. `from` must not be empty, as an empty string is found at every position.
    for (size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

std::string Utf16(std::string_view ansi) {
    const std::wstring text = L'\xFEFF' + com::ToWide(ansi);
    return {reinterpret_cast<const char*>(text.data()), 2 * text.size()};
}

std::string TextOf(const com::Variant& array) {
    com::Bytes bytes;
    Require(com::VariantArrayToBytes(array, bytes));
    return {bytes.begin(), bytes.end()};
}

// Empty when the file is refused.
ComPtr<IPhotometricObjModel> Loaded(const std::string& file) {
    const auto photometry = Create<IPhotometricObjModel>(deployment::kPhotometricObjClass);
    com::Variant bytes = com::Variant::ByteArray(com::Bytes(file.begin(), file.end()));
    return SUCCEEDED(photometry->LoadFromVariant(&bytes)) ? photometry : nullptr;
}

std::string Saved(const std::string& file) {
    const auto photometry = Loaded(file);
    return photometry
               ? TextOf(Get(photometry, &IPhotometricObjModel::PhotometricData, PHOTOMETRYFORMAT_EULUMDAT))
               : "refused";
}

std::string Diagram(const std::string& file) {
    return TextOf(Get(Loaded(file), &IPhotometricObjModel::GetDiagram, DIAGRAMFORMAT_PNG, DIAGRAMTYPE_POLAR));
}

// One lamp of 1000 lm, so that candela are cd/klm. The gamma angles are 0 and 90.
std::string Ies(int planes, std::string_view angles, std::string_view candela, int type = 1) {
    // Types 2 and 3 start their vertical angles at -90 instead of 0. `candela` holds two values
    // for each plane, plane after plane, in the order of `angles`.
    return fmt::format("TILT=NONE\n1 1000 1 2 {} {} 2 0 0 0\n1 1 10\n{} 90\n{}\n{}\n", planes, type,
                       type == 1 ? 0 : -90, angles, candela);
}

// What the EULUMDAT file made of `file` gives for each C plane at one of its gamma angles.
std::vector<double> AtGamma(const std::string& file, size_t gammaIndex) {
    std::vector<double> lines;
    std::istringstream in(Saved(file));
    for (std::string line; std::getline(in, line);) lines.push_back(std::atof(line.c_str()));
    // The fourth and the sixth line hold the numbers of C planes and gamma angles. atof turns
    // plain text lines into 0, so line indexes stay intact.
    const size_t planes = lines.at(3), gammas = lines.at(5);
    std::vector<double> values;
    // With one set of lamps, 26 lines of header, 6 of lamp data and 10 direct ratios come before
    // the angles: 42. For 4 planes and 2 gammas, index 1 starts at 42 + 4 + 2 + 1 = 49 and goes on
    // with 51, 53 and 55.
    for (size_t i = 42 + planes + gammas + gammaIndex; i < lines.size(); i += gammas)
        values.push_back(lines[i]);
    return values;
}

TEST(Photometry, AFileBecomesAWholeProduct) {
    const struct {
        const wchar_t* file;
        const char *articleNo, *name, *lamp, *count, *flux, *load, *colorRendering;
    } cases[] = {
        {L"pendant.ldt", "BM-2120", "Linea pendant 1200", "T16 28 W", "2", "5200", "31", "80"},
        {L"downlight.ldt", "BM-1160", "Punto downlight 160", "LED module 18 W", "1", "2000", "20", "90"},
        {L"high_bay.ies", "BM-3250", "Halla high bay 250", "HIT 250 W", "1", "20000", "275", "0"},
        {L"street.ies", "BM-4048", "Strada road lantern 48", "LED board 48 W", "1", "6361", "52", "0"},
    };
    for (const auto& c : cases) {
        const auto product = Create<IPersistFile>(deployment::kProductClass);
        ASSERT_OK(
            product->Load(SourcePath(std::wstring(L"examples/photometry/") + c.file).c_str(), STGM_READ));
        const std::string lamp = "Item[0].Light[0].Lamp[0].";
        const Description expected = {
            {"Manufacturer", "Brellmark"},
            {"ArticleNo[2057]", c.articleNo},
            {"ArticleName[2057]", c.name},
            {"Item[0].DataItemNumber2", "1"},
            {"Item[0].Light[0].Photometry.PhotometricFileName", com::ToNarrow(c.file)},
            {lamp + "LampName[2057]", c.lamp},
            {lamp + "NrLamps", c.count},
            {lamp + "Flux", c.flux},
            {lamp + "Load", c.load},
            {lamp + "ColorRenderingIndex", c.colorRendering}};
        Description actual = Describe(product);
        // Keeps only the properties under test. An expected one that the product lacks still shows
        // as a difference.
        std::erase_if(actual, [&](const auto& line) { return !expected.contains(line.first); });
        EXPECT_EQ(Differences(expected, actual), "");
    }
}

TEST(Photometry, TheWayAFileIsWrittenDoesNotMatter) {
    // The literal is split because a hex escape takes in every hex digit that follows, and "\xE9a"
    // would be a single escape.
    const std::string ldt = Replaced(Example(L"pendant.ldt"), "Linea",
                                     "Lin\xE9"
                                     "a");
    const std::string utf8 = Replaced(ldt, "\xE9", "é");
    // The sought text is 6 characters long, so this is where the line after 62 begins. From there
    // on values may be parted by spaces and have decimal commas; the text lines before it need
    // their line ends.
    const size_t numbers = ldt.find("\r\n62\r\n") + 6;
    for (const std::string& file :
         {ldt, utf8, "\xEF\xBB\xBF" + utf8, Utf16(ldt), Replaced(ldt, "\r\n", "\n"), ldt + "\x1A",
          ldt.substr(0, numbers) + Replaced(Replaced(ldt.substr(numbers), "\r\n", " "), ".", ",")}) {
        EXPECT_TRUE(Saved(file) == ldt) << file.substr(0, 20);
    }

    const std::string ies = Example(L"high_bay.ies");
    const std::string converted = Saved(ies);
    const size_t tilt = ies.find("TILT=NONE\r\n");
    // The converted file must convert to itself. The tilt table must not change the result, and
    // [MORE] continues the line before it with one space, so the name is "Halla high" again.
    for (const std::string& file : {converted, Utf16(ies), ies.substr(ies.find("[TEST]")),
                                    ies.substr(0, tilt) + Replaced(ies.substr(tilt), " ", ",\n\t"),
                                    Replaced(ies, "TILT=NONE", "TILT=INCLUDE\n1\n2\n0 90\n1 .9"),
                                    Replaced(ies, "Halla high", "Halla\r\n[MORE] high")}) {
        EXPECT_EQ(Saved(file), converted);
    }
}

TEST(Photometry, IesSymmetriesAreUnfolded) {
    EXPECT_THAT(AtGamma(Ies(1, "0", "9 1"), 1), ElementsAre(1));
    // Three planes from 0 to 90 are mirrored into eight, 45 degrees apart: C135 takes the value of
    // C45, C180 that of C0.
    EXPECT_THAT(AtGamma(Ies(3, "0 45 90", "9 1 9 2 9 3"), 1), ElementsAre(1, 2, 3, 2, 1, 2, 3, 2));
    EXPECT_THAT(AtGamma(Ies(3, "0 90 180", "9 1 9 2 9 3"), 1), ElementsAre(1, 2, 3, 2));
    // C0 is not in the file; it mirrors C180 and gets 2.
    EXPECT_THAT(AtGamma(Ies(3, "90 180 270", "9 1 9 2 9 3"), 1), ElementsAre(2, 1, 2, 3));
    EXPECT_THAT(AtGamma(Ies(5, "0 90 180 270 360", "9 1 9 2 9 3 9 4 9 1"), 1), ElementsAre(1, 2, 3, 4));

    // The multiplier, the ballast factor and the lamps' flux all count.
    const std::string scaled =
        Replaced(Replaced(Ies(1, "0", "9 100"), "1 1000 1 ", "2 2000 3 "), "\n1 1 10", "\n0.5 1 10");
    // 100 cd times multiplier 3 and ballast factor 0.5 are 150 cd; two lamps of 2000 lm are 4 klm,
    // and 150 / 4 = 37.5.
    EXPECT_THAT(AtGamma(scaled, 1), ElementsAre(37.5));

    // Types B and A: from 0 below to 180 above the axis, and even from side to side.
    for (const int type : {2, 3}) {
        const std::vector<double> cone = AtGamma(Ies(2, "0 90", "0 180 0 180", type), 30);
        ASSERT_EQ(cone.size(), 72u);
        // The candela equal the vertical angle plus 90. 72 planes are 5 degrees apart, so these
        // are C0, C90, C180 and C270: 30 degrees up gives 120, 30 down gives 60, and to the sides
        // the angle is 0 and the value 90.
        EXPECT_THAT((std::vector{cone[0], cone[18], cone[36], cone[54]}), ElementsAre(120, 90, 60, 90));
    }
}

TEST(Photometry, EulumdatSymmetriesGiveTheDiagramOfTheWholeFile) {
    const auto file = [](int symmetry, std::string_view atGamma90) {
        // Sets the symmetry, 4 planes and 2 gamma angles. What follows the lamp data is then
        // replaced by ten ratios, the angles, and for each stored plane 200 at gamma 0 and its
        // digit times 100 at gamma 90.
        std::string text = Replaced(SmallEulumdat(""), "\r\n1\r\n1\r\n0\r\n4\r\n",
                                    fmt::format("\r\n{}\r\n4\r\n0\r\n2\r\n", symmetry));
        text.resize(text.find("1B\r\n10\r\n") + 8);
        text += "0 0 0 0 0 0 0 0 0 0  0 90 180 270  0 90";
        for (const char digit : atGamma90) text += fmt::format(" 200 {}00", digit);
        return text;
    };
    // Symmetry 3 stores its planes from C270 over C0 to C90: "123" makes C270 1, C0 2 and C90 3,
    // and C180 mirrors C0, hence "2321" for C0, C90, C180 and C270.
    const struct {
        int symmetry;
        std::string_view stored, whole;
    } cases[] = {{1, "1", "1111"}, {2, "123", "1232"}, {3, "123", "2321"}, {4, "12", "1212"}};
    for (const auto& [symmetry, stored, whole] : cases) {
        EXPECT_TRUE(Diagram(Saved(file(symmetry, stored))) == Diagram(file(0, whole))) << symmetry;
    }
}

TEST(Photometry, TheDiagramShowsEachPlaneOnItsSide) {
    const std::string png = Diagram(Ies(4, "0 90 180 270", "100 400 100 0 100 0 100 400"));
    EXPECT_TRUE(png.starts_with("\x89PNG"));
    const ScratchFolder folder;
    ULONG_PTR token;
    const Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&token, &input, nullptr);
    // Declared before the bitmap and after the folder: the bitmap goes first, then GDI+ shuts
    // down, and the folder with the picture's file goes last.
    const com::ScopeExit shutDown([token] { Gdiplus::GdiplusShutdown(token); });
    Gdiplus::Bitmap picture(folder.Write(L"diagram.png", png).c_str());
    ASSERT_EQ(picture.GetWidth(), 512u);

    // Whether a column has red and whether it has blue, above the legend.
    const auto column = [&](int x) {
        std::pair<bool, bool> found;
        for (int y = 0; y < 450; ++y) {
            Gdiplus::Color pixel;
            picture.GetPixel(x, y, &pixel);
            found.first |= pixel.GetR() > pixel.GetG() + 100;
            found.second |= pixel.GetB() > pixel.GetR() + 100;
        }
        return found;
    };
    // Columns 400 and 112 are both 144 pixels from the middle of the 512. At gamma 90 only C0 and
    // C270 have 400 cd: C0 reaches to the right in red, C270 to the left in blue.
    EXPECT_EQ(column(400), std::pair(true, false));
    EXPECT_EQ(column(112), std::pair(false, true));
}

TEST(Photometry, OtherFormatsAreCarriedAsTheyAre) {
    for (const std::string file :
         {"CIBSE/1\r\nLantern \xE9\r\n", "LTLI 1.0\n", "\xEF\xBB\xBF<?xml version=\"1.0\"?><a/>"}) {
        EXPECT_EQ(Saved(file), file);
        EXPECT_EQ(Saved(Utf16(file)), file);  // as it comes back from a catalogue
    }
}

TEST(Photometry, DamagedFilesAreRefused) {
    const std::string ldt = Example(L"pendant.ldt");
    const std::string ies = Example(L"street.ies");
    // Besides empty and cut files: a symmetry of 5, no planes, a count of planes far beyond the
    // data, falling angles, a value that is no number, a number with text behind it, and a type 4.
    for (const std::string& file :
         {std::string(), ldt.substr(0, 60), ldt.substr(0, ldt.size() - 20), ies.substr(0, ies.size() - 20),
          Replaced(ldt, "\r\n4\r\n24\r\n", "\r\n5\r\n24\r\n"), Ies(0, "", ""), Ies(2000000000, "0", "9 1"),
          Ies(2, "90 0", "9 1 9 1"), Ies(1, "0", "9 nan"), Ies(1, "0", "9 1x"), Ies(1, "0", "9 1", 4)}) {
        EXPECT_FALSE(Loaded(file)) << file.substr(0, 80);
    }
}

}  // namespace
}  // namespace vantrel::test
