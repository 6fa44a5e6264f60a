/*
 * Paints each kind of toy picture and checks its ground, its middle and how long the shared
 * texture lives. A table of named makers feeds one parameterised test, and a second test checks
 * that different symbols, seeds and values give different pixels. Both can also write what they
 * painted to a folder named by an environment variable.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "platform/render/PngWriter.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/sprites/SdfArt.h"
#include "toys/kit/pictures/ToyPictures.h"

namespace toykit {
namespace {

using tb::Color;

// TAMBLO_PICTURES_DIR=folder writes each picture as a PNG there, for a person to look at.
void MaybeWrite(const tb::Texture2D& t) {
    const char* dir = std::getenv("TAMBLO_PICTURES_DIR");
    // getenv gives null when the variable is not set, so an ordinary run writes no files.
    if (!dir) return;
    std::vector<uint8_t> rgba;
    // Rows go out from the highest y down, because a PNG starts with its top row while the
    // texture's row 0 is at the bottom.
    for (int y = t.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < t.Width(); ++x) {
            const uint32_t c = t.GetPixel(x, y).ToRGBA8();
            // Splits the packed colour into four bytes, lowest first: k = 1 takes bits 8 to 15.
            // The writer gets width x height x 4 bytes.
            for (int k = 0; k < 4; ++k) rgba.push_back(static_cast<uint8_t>(c >> (8 * k)));
        }
    }
    std::string name = t.Name();
    // A slash in a texture's name would be read as a folder, so "a/b" is written as "a-b".
    for (char& ch : name) ch = ch == '/' ? '-' : ch;
    std::string error;
    EXPECT_TRUE(tb::WritePng(std::string(dir) + "/" + name + ".png", rgba, t.Width(), t.Height(), error))
        << error;
}

// One row of the table. The maker is a function, so the painting happens inside the test and can
// be asked for twice. The name becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores.
struct Picture {
    const char* name;
    std::function<std::shared_ptr<tb::Texture2D>()> make;
    bool fillsItsFace;  // opaque edge to edge, for a face; else a clear ground
};

class Pictures : public testing::TestWithParam<Picture> {};

TEST_P(Pictures, ArePaintedOnceAndSharedWhileInUse) {
    auto first = GetParam().make();
    ASSERT_TRUE(first);
    MaybeWrite(*first);
    // The second pointer lasts just for this statement, which leaves `first` as the test's one
    // hold on the texture.
    EXPECT_EQ(GetParam().make(), first) << "the same key while one is alive is the same texture";
    const float cornerAlpha = first->GetPixel(0, 0).a;
    const Color centre = first->GetPixel(first->Width() / 2, first->Height() / 2);
    if (GetParam().fillsItsFace) {
        EXPECT_FLOAT_EQ(cornerAlpha, 1.0f);
    } else {
        EXPECT_FLOAT_EQ(cornerAlpha, 0.0f);
    }
    EXPECT_GT(centre.a, 0.5f) << "something is drawn in the middle";
    // Read while `first` is still held. Dropping that last reference must lower the count by
    // exactly one; a reference kept by the cache would leave it unchanged.
    const size_t live = tb::SdfArt::LiveCount();
    first.reset();
    EXPECT_EQ(tb::SdfArt::LiveCount(), live - 1) << "the cache does not keep pictures alive";
}

INSTANTIATE_TEST_SUITE_P(
    All, Pictures,
    testing::Values(
        Picture{"CardFace",
                [] { return ToyPictures::CardFace(ToyPictures::Symbol::Heart, Color(1, 0.36f, 0.42f)); },
                true},
        Picture{"CardBack", [] { return ToyPictures::CardBack(Color(0.36f, 0.62f, 1.0f)); }, true},
        Picture{"LandscapeCardFace",
                [] {
                    return ToyPictures::CardFace(ToyPictures::Symbol::Clover, Color(0.42f, 0.84f, 0.46f), 192,
                                                 ToyPictures::kLandscapeCard);
                },
                true},
        Picture{"AccentedLandscapeBack",
                [] {
                    return ToyPictures::CardBack(Color(0.1f, 0.14f, 0.34f), Color(0.95f, 0.76f, 0.3f), 192,
                                                 ToyPictures::kLandscapeCard);
                },
                true},
        Picture{
            "SymbolIcon",
            [] { return ToyPictures::SymbolIcon(ToyPictures::Symbol::Heart, Color(0.66f, 0.47f, 0.96f)); },
            false},
        Picture{"Balloon", [] { return ToyPictures::Balloon(Color(1.0f, 0.6f, 0.26f)); }, false},
        Picture{"BankNote", [] { return ToyPictures::BankNote(Color(0.42f, 0.74f, 0.5f)); }, true},
        Picture{"BankNoteWithAValueOnASquare",
                [] {
                    // The note does not fill the square it is painted on, so its corner is clear
                    // and the row's flag is false, unlike the plain note above.
                    return ToyPictures::BankNote(Color(0.42f, 0.74f, 0.5f),
                                                 {.value = 100, .width = 128, .onSquare = true});
                },
                false},
        Picture{"CrackDecal", [] { return ToyPictures::CrackDecal(7); }, false}),
    [](const testing::TestParamInfo<Picture>& p) { return std::string(p.param.name); });

TEST(ToyPictures, EachSymbolAndSeedIsItsOwnPicture) {
    // Holding the textures keeps them alive for the comparison below.
    std::vector<std::shared_ptr<tb::Texture2D>> held;
    for (ToyPictures::Symbol s : ToyPictures::kSymbols) {
        held.push_back(ToyPictures::CardFace(s, Color(0.42f, 0.84f, 0.46f), 128));
        MaybeWrite(*held.back());
    }
    // Each later symbol is compared with the first one, so the loop starts at 1.
    for (size_t i = 1; i < held.size(); ++i) {
        EXPECT_NE(held[i]->GetPixels(), held[0]->GetPixels())
            << ToyPictures::SymbolName(ToyPictures::kSymbols[i]);
    }
    const auto a = ToyPictures::CrackDecal(1, 128), b = ToyPictures::CrackDecal(2, 128);
    EXPECT_NE(a->GetPixels(), b->GetPixels());
    const auto fifty = ToyPictures::BankNote(Color(0.4f, 0.6f, 0.9f), {.value = 50, .width = 128});
    const auto twenty = ToyPictures::BankNote(Color(0.4f, 0.6f, 0.9f), {.value = 20, .width = 128});
    EXPECT_NE(fifty->GetPixels(), twenty->GetPixels()) << "the value is written on the note";
    // `a` is still held, so asking for the same seed and size must match it.
    EXPECT_EQ(ToyPictures::CrackDecal(1, 128)->GetPixels(), a->GetPixels());
}

}  // namespace
}  // namespace toykit
