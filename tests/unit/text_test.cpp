// Character-wise cutting, label padding and the CP932 code page.
#include "state/text.h"

#include <gtest/gtest.h>

using namespace mirandel;

TEST(Text, CutsByCharactersNotBytes) {
    // Each halfwidth katakana counts as one character even though it takes three bytes in UTF-8,
    // so nine characters give 9.
    EXPECT_EQ(charCount("ｾｰﾌﾞ/ﾛｰﾄﾞ"), 9u);
    // Start positions are 1-based: 7 skips the six digits, and start 0 or a start past the end
    // gives "".
    EXPECT_EQ(midChars("000100ハンバーガー屋   ", 7, 10), "ハンバーガー屋   ");
    EXPECT_EQ(midChars("abc", 2, 10), "bc");
    EXPECT_EQ(midChars("abc", 4, 1), "");
    EXPECT_EQ(midChars("abc", 0, 1), "");
    // A multibyte sequence cut short throws EncodingError.
    EXPECT_THROW(decodeUtf8("\xE3\x81"), EncodingError);
}

TEST(Text, PadLabelFillsToTenCharacters) {
    // Labels are padded with blanks on the left up to ten characters; longer labels come back
    // unchanged.
    EXPECT_EQ(padLabel("     データ １"), "     データ １");
    EXPECT_EQ(padLabel("ミランデル"), "     ミランデル");
    EXPECT_EQ(padLabel("ミランデルパークです"), "ミランデルパークです");
    EXPECT_EQ(padLabel("ミランデルパークですよ"), "ミランデルパークですよ");
    EXPECT_EQ(padLabel(""), "          ");
}

TEST(Text, NumbersPrintWithSignBlankAndTrailingBlank) {
    // Non-negative numbers get a leading blank where a minus sign would go, and every number gets
    // a trailing blank.
    EXPECT_EQ(numberText(10), " 10 ");
    EXPECT_EQ(numberText(0), " 0 ");
    EXPECT_EQ(numberText(-3), "-3 ");
}

TEST(Cp932, RoundTripsTheGamesTexts) {
    struct Case {
        const char* text;
        const char* bytes;
    };
    for (Case c :
         {Case{"－", "\x81\x7C"}, {"ｾｰﾌﾞ", "\xBE\xB0\xCC\xDE"}, {"～", "\x81\x60"}, {"\\~", "\\~"}}) {
        EXPECT_EQ(toCp932(c.text), c.bytes) << c.text;
        EXPECT_EQ(fromCp932(c.bytes), c.text) << c.text;
    }
    for (const char* s : {"     データ １", "日本ーのすごい数だ！", "道路"})
        EXPECT_EQ(fromCp932(toCp932(s)), s);
}

TEST(Cp932, ReportsWhatItCannotConvert) {
    EXPECT_THROW(fromCp932("\x81"), EncodingError);            // a lead byte cut off
    EXPECT_THROW(fromCp932("\x85\x40"), EncodingError);        // an unassigned code
    EXPECT_THROW(toCp932("\xF0\x9F\x98\x80"), EncodingError);  // an emoji has no CP932 form
}
