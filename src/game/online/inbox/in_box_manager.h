#pragma once

#include "game/core/save/saveable.h"
#include "game/core/singleton.h"
#include "game/online/inbox/message.h"

/// Keeps the player's messages in step with the backend, also while it cannot be reached.
class InBoxManager : public ScriptableSingleton<InBoxManager> {
    DECLARE_TYPE(InBoxManager, ScriptableSingleton<InBoxManager>);

public:
    using Message = Inbox::Message;
    enum class InBoxCloudActionType { Read, Claim, Delete };

    /// A change of a message's status that the backend has not yet confirmed.
    struct InBoxCloudAction {
        DECLARE_RECORD(InBoxCloudAction);

        std::string messageId;
        InBoxCloudActionType actionType = InBoxCloudActionType::Read;
        bool operator==(const InBoxCloudAction&) const = default;
    };

    /// The last messages loaded, and the changes still to send, oldest first.
    struct InBoxData : Saveable<InBoxData> {
        DECLARE_RECORD(InBoxData);

        std::vector<Message> LastLoadedMessages;
        std::vector<InBoxCloudAction> ActionsToSend;
    };

    /// Saves the inbox when the application pauses or quits.
    class InboxManagerCallbackProvider : public Component {
        DECLARE_TYPE(InboxManagerCallbackProvider, Component);

        void OnPauseChanged(bool paused) override;
        void OnQuit() override;
    };

    static void Initialize();
    /// Sends the waiting changes, then loads the messages.
    void FetchMessages() { SendCachedInboxActions(); }
    void ReadMessage(const Message& message);
    /// False when the message was claimed already, so that its rewards are never granted twice.
    bool ClaimMessage(const Message& message);
    void DeleteMessage(const Message& message);
    void SaveInbox();

    void LoadMessages(bool inSyncWithServer);
    void FetchMessagesFromCloud();
    void OnMessagesFetched();
    void SendCachedInboxActions();

    std::vector<Message> Messages;
    bool IsReady = false;
    bool useTestNotification = false;
    std::vector<Message> testMessages;

    /// The kept copy, which knows of every change; null for a message that is no longer listed.
    const Message* Current(const std::string& id) { return Find(id); }

private:
    Message* Find(const std::string& id);
    /// Queues the change and saves before it is sent, so that neither a failure nor a kill can lose it.
    void SendStatus(const InBoxCloudAction& action, const char* synced, const char* failed);
    void Forget(const InBoxCloudAction& action);
    /// The backend may not have seen the queued changes yet.
    void ApplyQueuedActions();
    void ShowMessages(std::vector<Message> messages);

    bool _initialized = false;
    bool _testMessagesAdded = false;
    /// False while a load is under way, when `Messages` is not yet what the player saw.
    bool _loaded = false;
};
