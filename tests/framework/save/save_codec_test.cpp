/*
 * Pins down the text formats of the save layer: compact JSON, its binary frame, a delimited form,
 * and numbers as text. Most cases go both ways, since what one function writes its counterpart
 * must read back. The JSON and number tests need no stage; the delimited form uses one to catch
 * the log entry for broken data.
 */
#include "framework/save/save_codec.h"

#include "framework/base/number_text.h"
#include "support/engine/stage.h"

namespace framework {
namespace {

TEST(SaveCodec, WritesCompactJsonInTheOrderOfFirstStoring) {
  // Setting z and a again changes their values but not their places, and the removed key leaves no
  // trace. Quote, backslash and control characters are escaped; the slash and the non-ASCII
  // character stay as they are.
  SaveValues values{{"z", "1"}, {"gone", "x"}, {"a", "2"}, {"m", "灯/\"\\\n\x01"}};
  values.Remove("gone");
  values.Set("z", "3");
  values.Set("a", "4");

  const std::string json = ValuesToJson(values);
  EXPECT_EQ(json, R"({"z":"3","a":"4","m":"灯/\"\\\n\u0001"})");
  EXPECT_EQ(JsonToValues(json).Entries(), values.Entries());
}

TEST(SaveCodec, AValueThatIsNotUtf8CannotSpoilTheSave) {
  EXPECT_EQ(*JsonToValues(ValuesToJson({{"a", "x\xFF"}})).Find("a"), "x\uFFFD");
}

TEST(SaveCodec, FramesTheTextWithItsLengthAndZeroPadding) {
  // The length takes seven bits per byte, lowest first, with the top bit set while more follow, so
  // 128 becomes \x80\x01. File sizes are powers of two from 256 up: 254 + 2 bytes just fit 256,
  // 255 + 2 need 512, and 16384 + 3 need 32768.
  const struct {
    size_t text_size;
    std::string length_field;
    size_t file_size;
  } cases[] = {{2, "\x02", 256},       {127, "\x7F", 256},     {128, "\x80\x01", 256},
               {254, "\xFE\x01", 256}, {255, "\xFF\x01", 512}, {16384, "\x80\x80\x01", 32768}};
  for (const auto& [text_size, length_field, file_size] : cases) {
    const std::string text(text_size, 'x');
    std::string file = length_field + text;
    EXPECT_EQ(BytesToString(file + "anything"), text);
    file.resize(file_size);
    EXPECT_EQ(StringToBytes(text), file);
  }
}

TEST(SaveCodec, ReadsAndWritesTheDelimitedForm) {
  testing_support::Stage stage;
  const SaveValues values{{"a", "1"}, {"b", ""}};
  EXPECT_EQ(DictionaryToByte(values), "a#_#1#;#b#_##;#");
  // A third part, an empty record and a record without #_# are dropped, while an empty value is
  // kept.
  EXPECT_EQ(ByteToDictionary("a#_#1#_#more#;##;#lone#;#b#_#").Entries(), values.Entries());
  // A repeated key voids the whole text, not just the second record.
  EXPECT_THAT(ByteToDictionary("a#_#1#;#a#_#2").Entries(), testing::IsEmpty());
  EXPECT_THAT(stage.Log(), testing::Contains(testing::StartsWith("DataBroken:")));
}

TEST(NumberText, WritesSevenDigitsWithAPointAndReadsACommaToo) {
  const std::pair<float, std::string> written[] = {{1.5f, "1.5"},    {-12.25f, "-12.25"},    {1e7f, "1E+07"},
                                                   {1e-5f, "1E-05"}, {1 / 3.f, "0.3333333"}, {3, "3"}};
  for (const auto& [number, text] : written) EXPECT_EQ(FloatToText(number), text);

  // The whole text must be a number, spaces around it aside; otherwise, or when an int overflows,
  // the result is 0.
  const std::pair<std::string, float> floats[] = {
      {"-12,25", -12.25f}, {"1E+07", 1e7f}, {" +3 ", 3}, {"1.5x", 0}, {"", 0}};
  for (const auto& [text, number] : floats) EXPECT_EQ(TextToFloat(text), number) << text;

  const std::pair<std::string, int> ints[] = {{"-7", -7}, {"1.5", 0}, {"99999999999", 0}, {"  ", 0}};
  for (const auto& [text, number] : ints) EXPECT_EQ(TextToInt(text), number) << text;
}

}  // namespace
}  // namespace framework
