#pragma once

#include "game/core/singleton.h"

/// Runs the grant handlers that rewards name.
class ItemToMethodManagerCallBackHelper : public Component {
    DECLARE_TYPE(ItemToMethodManagerCallBackHelper, Component);

public:
    /// The handler runs after the caller has returned.
    void InvokeMethodByName(const std::string& methodName);
};

/// Runs the grant handlers that shop offers name.
class ItemToMethodManagerIAP : public AutoCleanupSingleton<ItemToMethodManagerIAP> {
    DECLARE_TYPE(ItemToMethodManagerIAP, AutoCleanupSingleton<ItemToMethodManagerIAP>);

public:
    /// The handler runs after the caller has returned.
    void InvokeMethodByName(const std::string& methodName);

private:
    void OnCreate() override;
};

/// Grants what an item stands for, by the name of its handler.
class ItemToMethodManager : public ScriptableSingleton<ItemToMethodManager> {
    DECLARE_TYPE(ItemToMethodManager, ScriptableSingleton<ItemToMethodManager>);

public:
    static void FirstInitialize();
    void CallItemMethod(const std::string& methodName);
    /// For shop items and login rewards: on the shop's set when that has the handler, otherwise on the general one.
    static void RunHandlerOnce(const std::string& methodName);

private:
    Ref<ItemToMethodManagerCallBackHelper> helper;
    bool _isInitialized = false;
};
