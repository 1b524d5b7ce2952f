/*
 * Checks that texts follow the selected locale and that a bad string table is refused with its
 * file and entry named. The fixture supplies the locale list and one good table, so a test only
 * has to add a faulty second file.
 */
#include "kits/localization/localization.h"
#include "support/sandbox_test.h"

namespace Tolvan {
namespace {

using testing::HasSubstr;

class LocalizationTest : public SandboxTest {
protected:
    LocalizationTest() {
        std::filesystem::copy(BuildFolder() / "assets/strings/locales.json", folder);
        Put("a.json", R"({"UI Table": {"Key_Yes": {"en": "Yes", "zh-Hans": "是"}}})");
    }
};

TEST_F(LocalizationTest, TextsFollowTheSelectedLocale) {
    Localization strings(folder);
    strings.OnSelectedLocaleChanged.Add(this, [&] { Note(strings.Text("UI Table", "Key_Yes")); });
    // Five selections change the locale twice: the first "en" is already selected, the second
    // "zh-Hans" repeats, and "tlh" is not taken.
    for (const char* code : {"en", "zh-Hans", "zh-Hans", "tlh", "en"}) strings.SelectLocale(code);
    EXPECT_EQ(TakeTrace(), (Lines{"是", "Yes"}));

    EXPECT_EQ(strings.Text("Other Table", "Key_Yes"), "Key_Yes");
    EXPECT_EQ(TakeErrors(), Lines{"there is no string Key_Yes in Other Table"});
}

TEST_F(LocalizationTest, AFaultyTableIsRefusedByFileAndEntry) {
    // Each text replaces b.json and is read together with the good a.json, which is how Key_Yes
    // can clash.
    for (const auto& [text, complaint] : std::map<std::string, std::string>{
             {R"({"UI Table": {"Key_No": {"en": "No"}}})", "b.json: Key_No in zh-Hans is missing"},
             {R"({"UI Table": {"Key_No": {"en": 0}}})", "b.json: Key_No in en is of the wrong type"},
             {R"({"UI Table": {"Key_Yes": {}}})", "b.json: Key_Yes is already in UI Table"},
             {R"({"UI table": {}})", "b.json: UI table is not a string table"},
             {"{\n\n,", "line 3"},
         }) {
        Put("b.json", text);
        EXPECT_THAT([&] { Localization strings(folder); }, testing::ThrowsMessage<StartupError>(HasSubstr(complaint)));
    }
}

} // namespace
} // namespace Tolvan
