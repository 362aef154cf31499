/*
 * Follows text from bytes to placed glyphs: decoding UTF-8, then measuring, wrapping and aligning
 * with the default font, then sharing glyph atlases. Decoding needs no font, while the FontTest
 * cases are skipped without one.
 */
#include "engine/render/Font.h"
#include "engine/sdl/Display.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(Utf8, DecodesTurkishGermanAndCyrillic) {
    EXPECT_EQ(DecodeUtf8("İğüş"), U"İğüş");
    EXPECT_EQ(DecodeUtf8("Größe"), U"Größe");
    EXPECT_EQ(DecodeUtf8("Привет"), U"Привет");
    EXPECT_EQ(DecodeUtf8("a\xC3"), U"a\uFFFD");        // cut short
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // escape.
    EXPECT_EQ(DecodeUtf8("\xFF" "b"), U"\uFFFDb");     // not UTF-8 at all
}

class FontTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallSdlCodecs();
        font = Font::Default();
        // Skipping in SetUp keeps the test body from running, so the tests use font without
        // checking it.
        if (!font) GTEST_SKIP() << "DejaVu fonts are not installed";
    }
    std::shared_ptr<Font> font;
};

TEST_F(FontTest, EveryLanguageHasGlyphs) {
    for (const char* text : {"Ğ", "ß", "Ж"}) {
        TextSettings settings;
        TextLayout layout = font->Layout(text, 24, settings, {200, 50});
        ASSERT_EQ(layout.glyphs.size(), 1u) << text;
        EXPECT_GT(layout.glyphs[0].rect.width, 4) << text;
        EXPECT_TRUE(layout.atlas);
    }
}

TEST_F(FontTest, WrapsAtSpacesAndAligns) {
    TextSettings settings;
    Vector2 one = font->Measure("Hello", 20);
    Vector2 both = font->Measure("Hello Hello", 20);
    EXPECT_GT(both.x, 2 * one.x);
    settings.wrap = true;
    // One and a half words of width has room for one Hello but not two.
    TextLayout wrapped = font->Layout("Hello Hello", 20, settings, {one.x * 1.5f, 200});
    EXPECT_EQ(wrapped.lineCount, 2);
    // The space at the break adds nothing to the measured width.
    EXPECT_NEAR(wrapped.size.x, one.x, 1);
    settings.alignment = TextAlignment::LowerRight;
    TextLayout right = font->Layout("Hi", 20, settings, {300, 100});
    ASSERT_FALSE(right.glyphs.empty());
    EXPECT_GT(right.glyphs.back().rect.xMax(), 280);
    EXPECT_GT(right.glyphs.back().rect.y, 60);
    EXPECT_EQ(font->Layout("a\nb\nc", 20, settings, {300, 100}).lineCount, 3);
}

TEST_F(FontTest, GlyphsAreCachedInOneAtlasPerSize) {
    TextSettings settings;
    TextLayout a = font->Layout("abc", 18, settings, {300, 100});
    // Read before the second layout, since both layouts share the atlas. The same three letters in
    // another order must leave its version alone.
    uint32_t version = a.atlas->version();
    TextLayout b = font->Layout("cab", 18, settings, {300, 100});
    EXPECT_EQ(a.atlas, b.atlas);
    EXPECT_EQ(b.atlas->version(), version);  // nothing new rasterised
    EXPECT_NE(font->Layout("abc", 30, settings, {300, 100}).atlas, a.atlas);
}

}  // namespace
