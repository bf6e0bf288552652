/*
 * Checks the popup that sets an account's save beside the device's. The scene supplies just the
 * text nodes that the component writes to, and the test reads their text after InitializePopup.
 */
#include "game/ui/loot/cloud_data.h"

#include "engine/ui/text.h"
#include "game/core/save/game_data.h"
#include "support/engine_test.h"

namespace {

using UI::MainScreen::Popups::CloudData;

class CloudDataTest : public EngineTest {
protected:
    // The component's fields name their labels, and the list under children makes one text node
    // for each of those names, so the two lists must agree.
    void SetUp() override {
        LoadScene(R"yaml(
- name: CloudData
  CloudData:
    buttonText: LoadLabel
    socialHeaderText: Account
    socialCloudDateText: AccountDate
    socialLevelText: AccountLevel
    currentCloudDateText: DeviceDate
    currentLevelText: DeviceLevel
  children:
    - name: $(item)
      each: [LoadLabel, Account, AccountDate, AccountLevel, DeviceDate, DeviceLevel]
      Text: {})yaml");
    }

    static std::shared_ptr<UI::GameData> SavedAt(int hour) {
        auto data = std::make_shared<UI::GameData>();
        data->lastSaveTime = DateTime::FromParts(2024, 3, 5, hour, 7, 0, DateTime::Kind::Utc);
        return data;
    }
    static std::string TextOf(std::string_view name) { return On<Text>(name)->text; }
};

TEST_F(CloudDataTest, TheSaveDatesReadOnATwelveHourClock) {
    // The account's save comes first, the device's second. Hour 14 reads as 02 and midnight as 12,
    // with no morning or afternoon mark, and 5 March is written day first.
    On<CloudData>("CloudData")->InitializePopup(SavedAt(14), SavedAt(0));
    EXPECT_EQ(TextOf("AccountDate"), "Date: 05/03/2024 02:07");
    EXPECT_EQ(TextOf("DeviceDate"), "Date: 05/03/2024 12:07");
    EXPECT_EQ(TextOf("AccountLevel"), "Level: 0");
    EXPECT_EQ(TextOf("Account"), "Facebook");
}

}  // namespace
