#include "fuzz/fuzz_target.h"
#include "game/core/save/save_cipher.h"
#include "game/core/save/save_manager.h"

using Managers::SaveManager;

// Any text is refused cleanly, or gives a record that can be written and read again.
FUZZ_TARGET(save_reader) {
    try {
        SaveCipher::Decode(input, "password");
    } catch (const std::runtime_error&) {
    }

    std::shared_ptr<UI::GameData> record;
    try {
        record = SaveManager::DeserializeGameData(input);
    } catch (const std::runtime_error&) {
        return;
    }
    SaveManager::DeserializeGameData(SaveManager::SerializeGameData(*record));
}
