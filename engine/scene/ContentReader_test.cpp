/*
 * Tests ContentReader through its public functions. The static conversions are judged by their
 * result and by whether the output variable survives a refusal; the instance functions are judged
 * by the log lines that LogCapture collects. In those tests the capture is created before the
 * reader, so it is in place when the first error is logged.
 */
#include "engine/scene/ContentReader.h"

#include <gtest/gtest.h>

#include "engine/services/LogCapture.h"

using nlohmann::json;

namespace {

TEST(ContentReader, TextThatIsNotJsonIsOneErrorWithItsPlace) {
    LogCapture capture;
    ContentReader reader("notes.json");
    // The closing brace, where a value should be, is the seventh character of the second line.
    EXPECT_FALSE(reader.Parse("{\"a\": 1,\n \"b\": }"));
    ASSERT_EQ(capture.Count(LogSeverity::Error), 1u);
    EXPECT_TRUE(
        capture.Contains(LogSeverity::Error, "notes.json: not valid JSON: parse error at line 2, column 7"))
        << capture.messages()[0].text;
    EXPECT_FALSE(capture.Contains("json.exception")) << "the library's own prefix means nothing to an author";
}

TEST(ContentReader, CommentsAreAllowedAndNullIsADocumentNotAFailure) {
    std::string error;
    auto doc = ContentReader::Parse("// the crate\n{\"mass\": 5}", error);
    ASSERT_TRUE(doc);
    EXPECT_EQ((*doc)["mass"], 5);
    // Null is a real value, so the optional must be filled even though the document holds nothing.
    auto nothing = ContentReader::Parse("null", error);
    ASSERT_TRUE(nothing);
    EXPECT_TRUE(nothing->is_null());
}

TEST(ContentReader, NumbersInTextParseWhollyOrNotAtAll) {
    int64_t n = -1;
    EXPECT_TRUE(ContentReader::ParseInt("ff", 16, n));
    EXPECT_EQ(n, 255);
    EXPECT_FALSE(ContentReader::ParseInt("gg", 16, n));
    EXPECT_FALSE(ContentReader::ParseInt("-1", 16, n)) << "no sign in hex";
    EXPECT_FALSE(ContentReader::ParseInt("12x", 10, n));
    EXPECT_FALSE(ContentReader::ParseInt("", 10, n));
    // Twenty digits exceed int64_t, whose largest value has nineteen.
    EXPECT_FALSE(ContentReader::ParseInt("99999999999999999999", 10, n));
    EXPECT_EQ(n, 255) << "a failed parse leaves the value";
    float f = 0;
    EXPECT_TRUE(ContentReader::ParseFloat("2.5", f));
    EXPECT_EQ(f, 2.5f);
    // The text is a well-formed number but too large for a float.
    EXPECT_FALSE(ContentReader::ParseFloat("1e999", f));
    EXPECT_FALSE(ContentReader::ParseFloat("2.5m", f));
}

TEST(ContentReader, ConversionsRefuseWhatDoesNotFit) {
    int whole = 7;
    // This is 2^32: it fits int64_t but not int, so the narrower limits must catch it.
    EXPECT_FALSE(ContentReader::ToInt(json(4294967296LL), whole));
    EXPECT_FALSE(ContentReader::ToInt(json(18446744073709551615ULL), whole));
    EXPECT_FALSE(ContentReader::ToInt(json(1.5), whole));
    // A double this large has no fraction, so only the range check can refuse it.
    EXPECT_FALSE(ContentReader::ToInt(json(1e300), whole));
    EXPECT_FALSE(ContentReader::ToInt(json("3"), whole));
    EXPECT_EQ(whole, 7);
    EXPECT_TRUE(ContentReader::ToInt(json(3.0), whole));
    EXPECT_EQ(whole, 3);
    float f = 1;
    EXPECT_FALSE(ContentReader::ToFloat(json(1e300), f));
    EXPECT_FALSE(ContentReader::ToFloat(json(true), f));
    EXPECT_EQ(f, 1.0f);
}

TEST(ContentReader, DescriptionsStayShort) {
    json deep = json::array();
    // Each pass wraps the list once more, giving a depth at which a recursive dump could exhaust
    // the stack.
    for (int i = 0; i < 100000; ++i) {
        json outer = json::array();
        outer.push_back(std::move(deep));
        deep = std::move(outer);
    }
    EXPECT_EQ(ContentReader::Describe(deep), "a list of 1");
    // 40 letters, two quotes and an ellipsis of three UTF-8 bytes make 45.
    EXPECT_EQ(ContentReader::Describe(json(std::string(500, 'a'))).size(), 45u);
    EXPECT_EQ(ContentReader::Describe(json(2.5)), "2.5");
    // 39 letters and a two-byte letter: the cut falls inside it.
    std::string accented = std::string(39, 'a') + "\xc3\xa9 and more";
    EXPECT_NO_THROW(ContentReader::Describe(json(accented)));
}

TEST(ContentReader, ReadLeavesAbsentMembersAloneAndReportsWrongOnes) {
    LogCapture capture;
    ContentReader reader("crate.json");
    json node = json::parse(R"({"mass": "heavy", "name": "Crate"})");
    float mass = 5, drag = 1;
    std::string name;
    EXPECT_FALSE(reader.Read(node, "mass", mass, "object 'Crate'"));
    EXPECT_FALSE(reader.Read(node, "drag", drag, "object 'Crate'"));
    EXPECT_TRUE(reader.Read(node, "name", name, "object 'Crate'"));
    EXPECT_EQ(mass, 5.0f);
    EXPECT_EQ(name, "Crate");
    // The one error belongs to mass; the absent drag must add none.
    ASSERT_EQ(capture.Count(LogSeverity::Error), 1u);
    EXPECT_EQ(capture.messages()[0].text,
              "crate.json: object 'Crate', mass: expected a number, not \"heavy\"");
}

}  // namespace
