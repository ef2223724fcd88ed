// The coded error texts, to the letter.

#include "util/math/error_strings.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "util/math/int_pair.h"

namespace {

// Each test calls one family of message builders and compares the complete returned string.
// Spelling, spacing and punctuation all count, so a change of wording has to be made in the
// builder and here together. The overloads share a pattern: optional arguments such as a name, a
// parent or an index add a phrase, and leaving them out drops it. Where a type's printed name may
// differ between compilers, the expected text is assembled from the same type helper instead of
// being written out.
TEST(ErrorStrings, IndexTexts) {
  EXPECT_EQ(ErrorStrings::IndexOutOfRange(5, "index", 0, 2),
            "Error OOR - recieved an 'index' index with an invalid value of 5(outside range of 0 to 1)");
  EXPECT_EQ(ErrorStrings::IndexOutOfRange(7, 10), "Error OOR - recieved an index with an invalid value of 7(outside range of 0 to 9)");
  EXPECT_EQ(ErrorStrings::IndexOutOfRange(7, "", 2, 10),
            "Error OOR - recieved an index with an invalid value of 7(outside range of 2 to 9)");
  const std::vector<int> three{1, 2, 3};
  EXPECT_EQ(ErrorStrings::IndexOutOfRange(3, std::span<const int>(three)),
            "Error OOR - recieved an index with an invalid value of 3(outside range of 0 to 2)");
}

TEST(ErrorStrings, FunctionTextsPutTheClassFirst) {
  EXPECT_EQ(ErrorStrings::FunctionNotOverriden("ShowEntry", "Frames Parent Class"),
            "Error NOR - the function 'Frames Parent Class.ShowEntry' was NOT overriden by a subclass as expected");
  EXPECT_EQ(ErrorStrings::FunctionNotInitialized("ShowEntry", "Frames Parent Class"),
            "Error NIN - attempt to call function 'Frames Parent Class.ShowEntry' befores it was full initialized");
  EXPECT_EQ(ErrorStrings::FunctionAlreadyInitialized("Init", "Pool"), "Error AIN - attempt to initalize 'Pool.Init' more than once");
  // Without a class name the dot goes too, leaving the bare function name between the quotes.
  EXPECT_EQ(ErrorStrings::FunctionAlreadyInitialized("Init"), "Error AIN - attempt to initalize 'Init' more than once");
  EXPECT_EQ(ErrorStrings::FunctionNotOverriden("Go"), "Error NOR - the function 'Go' was NOT overriden by a subclass as expected");
  EXPECT_EQ(ErrorStrings::Impossible(), "Error IMP - the impossible has happened!  REPENT!!");
  EXPECT_EQ(ErrorStrings::NullButton(), "Error UHB - attempt to activate a null button");
  // The cast gives the null a type, which picks the GameObject overload; a null object ends in the
  // same text as NullButton.
  EXPECT_EQ(ErrorStrings::UncodedButton(static_cast<const engine::GameObject*>(nullptr)),
            "Error UHB - attempt to activate a null button");
}

TEST(ErrorStrings, ValueTextsCarryTheTypeNote) {
  // The limit is printed as given, 0 to 9, whereas IndexOutOfRange treats its upper number as a
  // length and prints one less.
  EXPECT_EQ(ErrorStrings::ValueOutOfRange<int>(12, "Show(number)", 9),
            "Error OOR - recieved a 'Show(number)' with a value of 12 out the expected range of 0 to 9  (variable type: int)");
  // The pair appears in its own "3, 4" text form, so records can be passed as well as plain
  // numbers.
  EXPECT_EQ(ErrorStrings::ValueUnexpected(MathUtils::IntPair(3, 4), "cell"),
            "Error EXV - recieved unexpected value for 'cell' of '3, 4'  (variable type: MathUtils::IntPair)");
  EXPECT_EQ(ErrorStrings::UnexpectedDuplicate(4, "key", "keys"),
            "Error DUP - a duplicate 'key' value of 4 was found under 'keys'  (variable type: int)");
  // The optional index goes in before the type note, which stays last.
  EXPECT_EQ(ErrorStrings::UnexpectedDuplicate(4, "key", "keys", 2),
            "Error DUP - a duplicate 'key' value of 4 was found under 'keys' at index 2  (variable type: int)");
  // The verb is used twice, once as given and once with "ed" added: "lock already locked". The
  // float prints as 1.5, without padding zeros.
  EXPECT_EQ(ErrorStrings::ActedAlreadyOn(1.5f, "speed", "lock"),
            "Error ACT - attempt to lock already locked '1.5' named 'speed'  (variable type: float)");
  // Both values share one type note.
  EXPECT_EQ(ErrorStrings::ValuesUnequal(1, "a", 2, "b"),
            "Error UEQ - the variables 'a' and 'b' were NOT equal as expected(their values were 1 and 2 respectively,  (variable type: int)");
  // The argument type picks the code: an int gives UEI and a float gives UEV, with otherwise equal
  // wording.
  EXPECT_EQ(ErrorStrings::ValueUneven(3, "rows"), "Error UEI - recieved uneven integer value of 3 for 'rows'");
  EXPECT_EQ(ErrorStrings::ValueUneven(2.5f, "width"), "Error UEV - recieved uneven integer value of 2.5 for 'width'");
}

TEST(ErrorStrings, SearchTexts) {
  // The type searched for is given as the template argument, since no value of it exists to deduce
  // it from.
  EXPECT_EQ(ErrorStrings::UnableToFind<int>("Tile"), "Error UFD - unable to find a int using search-name 'Tile'");
  EXPECT_EQ(ErrorStrings::UnableToFind<int>("Tile", 3), "Error UFD - unable to find 3 int/s using search-name 'Tile'");
  // The first number is the expected count and the second the count found; swapping them would
  // compile and reverse the meaning.
  EXPECT_EQ(ErrorStrings::UnableToFind<int>("Tile", 3, 1), "Error UFD - found 1 instead of 3 int/s using search-name 'Tile'");
  // A text in second place is the parent, while a number there is the expected count, so the
  // argument's type selects the overload.
  EXPECT_EQ(ErrorStrings::UnableToFind<int>("Tile", "Root"),
            "Error UFD - unable to find a int under 'Root' using search-name 'Tile'");
  EXPECT_EQ(ErrorStrings::UnableToFind<int>("Tile", 3, "Root"),
            "Error UFD - unable to find 3 int/s under 'Root' using search-name 'Tile'");
  EXPECT_EQ(ErrorStrings::UnableToFind<int>("Tile", 3, 1, "Root"),
            "Error UFD - found 1 instead of 3 int/s under 'Root' using search-name 'Tile'");
  EXPECT_EQ(ErrorStrings::UnableToFindInList(std::string("x"), "name", "names"),
            "Error ULV - unable to find 'name' of value 'x' under list named 'names'  (variable type: " +
                ErrorStrings::ShortenedTypeString<std::string>(false) + ")");
  EXPECT_EQ(ErrorStrings::ParseFailed<int>("abc", "count"), "Erorr UPA - unable to parse 'count's value of abc into an int");
  // The first argument is the piece that failed and the last is the whole text it came from, here
  // "x" out of "1,x".
  EXPECT_EQ(ErrorStrings::ParseFailed<float>("x", "v", "1,x"),
            "Erorr UPA - unable to parse part of 'v's, specifically x into a float,(v's whole value was '1,x'");
  EXPECT_EQ(ErrorStrings::NoComponentFound<int>(nullptr),
            "Error UFC - unable to find a int Component under GameObject - because the GameObject was null!");
}

TEST(ErrorStrings, NullTextsNameTheMissingValue) {
  const int present = 1;
  const int* some = &present;
  const int* none = nullptr;
  // Spellings such as "const int*" and "const int *" differ by compiler, so the name is taken from
  // TypeName rather than written out.
  const std::string pointerType(TypeName<const int*>());
  // The two-value form works out which value is missing: first, second, both (NLS) or neither
  // (NNL). The last argument is the parent, and an empty one leaves out the "under parent" phrase.
  EXPECT_EQ(ErrorStrings::ValueNull(some, "first", none, "second", ""),
            "Error NUL - recieved null " + pointerType + "-type variable named 'second'");
  EXPECT_EQ(ErrorStrings::ValueNull(none, "first", some, "second", "Board"),
            "Error NUL - recieved null " + pointerType + "-type variable named 'first' under parent named 'Board'");
  EXPECT_EQ(ErrorStrings::ValueNull(none, "a", none, "b", ""),
            "Error NLS - recieved two null " + pointerType + "-type variables named 'a' and 'b'");
  // Calling it with two present values is itself reported, as a mistake in the caller's own check.
  EXPECT_EQ(ErrorStrings::ValueNull(some, "a", some, "b", ""),
            "Error NNL - the function ValueNull was passed two NOT Null " + pointerType +
                "-type variables named 'a' and 'b' - double check the error-handling functions that incorrectly said one "
                "of these values was null");
  // The single-value form writes the parent without quotes and without "named", unlike the
  // two-value form above.
  EXPECT_EQ(ErrorStrings::ValueNull(none, "tile", "Row"), "Error NUL - recieved null " + pointerType +
                                                              "-type variable named 'tile' under parent Row");
}

TEST(ErrorStrings, ArticleAndTypeHelpers) {
  EXPECT_EQ(ErrorStrings::An("int"), "an int");
  // The article depends on a lower-case vowel: "int" takes "an", while the capital in "Int" gives
  // "a".
  EXPECT_EQ(ErrorStrings::An("Int"), "a Int");
  EXPECT_EQ(ErrorStrings::TypeString<int>(true), "(variable type: int)");
  EXPECT_EQ(ErrorStrings::TypeString<int>(false), "variable type: int");
  EXPECT_TRUE(ErrorStrings::IsEmptyString(""));
  EXPECT_TRUE(ErrorStrings::IsntEmptyString("a"));
  // An empty optional becomes empty text, not a word such as "null".
  EXPECT_EQ(ErrorStrings::ValueText(std::optional<int>()), "");
}

}  // namespace
