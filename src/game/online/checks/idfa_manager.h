#pragma once

#include "game/core/singleton.h"

namespace UI::DataTypes {

/// A staff device, by its advertising id.
struct IDFA {
    DECLARE_RECORD(IDFA);

    std::string Name;
    std::string Id;
};

}  // namespace UI::DataTypes

namespace Managers {

/// A list of staff devices as an asset of its own.
class IDFADatabase : public Asset {
    DECLARE_TYPE(IDFADatabase, Asset);

public:
    std::vector<UI::DataTypes::IDFA> IDFAList;
};

}  // namespace Managers

/// Recognises the staff's devices: they send no product analytics, and only they keep the debug panel.
class IDFAManager : public ScriptableSingleton<IDFAManager> {
    DECLARE_TYPE(IDFAManager, ScriptableSingleton<IDFAManager>);

public:
    static void FirstInitialize();
    /// False until the platform has told the device's id.
    bool IsIDFA() const { return _isIDFA; }

private:
    void CheckIsInternalPersonalAndorid(const std::string& advertisingId);
    void CheckIsIDFA() const;
    static void InstantiateCallbackProvider();

    std::vector<UI::DataTypes::IDFA> DefaultIDFAList;
    bool _isIDFA = false;
};

/// Removes the debug panel from a device that is not the staff's.
class IDFAManagerCallbackProvider : public Component {
    DECLARE_TYPE(IDFAManagerCallbackProvider, Component);

    void OnStart() override;
};
