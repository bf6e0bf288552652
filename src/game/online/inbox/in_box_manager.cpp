/*
 * Loads the player's messages and keeps reads, claims and deletes in a saved queue until the
 * backend confirms them. A load first sends that queue entry by entry; if this succeeds the
 * messages are fetched, otherwise the last saved list is shown. Either way ShowMessages reapplies
 * what is still queued and then informs the interface. ReadMessage, ClaimMessage and DeleteMessage
 * change Messages first, then queue and send through SendStatus. InBoxData is the saved state and
 * Messages the working copy, which SaveInbox writes back only once _loaded is set.
 */
#include "game/online/inbox/in_box_manager.h"

#include "engine/scene/phase.h"
#include "game/online/inbox/in_box_ui.h"
#include "game/online/inbox/inbox_button_and_notification_manager.h"

namespace {

constexpr int32_t MessagesPerLoad = 200;
using Action = InBoxManager::InBoxCloudAction;
using ActionType = InBoxManager::InBoxCloudActionType;
using Data = InBoxManager::InBoxData;

// Sets the one flag that belongs to the action and leaves the others at their defaults, so a claim
// does not also report a read.
UpdateNotificationStatusInput StatusInput(const Action& action) {
    UpdateNotificationStatusInput input{.id = action.messageId};
    switch (action.actionType) {
        case ActionType::Read: input.isRead = true; break;
        case ActionType::Claim: input.isClaimed = true; break;
        case ActionType::Delete: input.isDelete = true; break;
    }
    return input;
}

}  // namespace

ON_PHASE(Launch) { InBoxManager::Initialize(); }

DEFINE_TYPE(InBoxManager::InBoxCloudAction) {
    FIELD(messageId);
    FIELD(actionType);
}

DEFINE_TYPE(InBoxManager::InBoxData) {
    type.FullName("InBoxManager+InBoxData");
    FIELD(LastLoadedMessages);
    FIELD(ActionsToSend);
}

DEFINE_TYPE(InBoxManager::InboxManagerCallbackProvider) {}

void InBoxManager::InboxManagerCallbackProvider::OnPauseChanged(bool paused) {
    if (paused) InBoxManager::Instance()->SaveInbox();
}

void InBoxManager::InboxManagerCallbackProvider::OnQuit() { InBoxManager::Instance()->SaveInbox(); }

DEFINE_TYPE(InBoxManager) {
    FIELD(useTestNotification);
    FIELD(testMessages);
    FIELD(Messages).RunTime();
    FIELD(IsReady).RunTime();
    OPERATION(FetchMessages);
}

void InBoxManager::Initialize() {
    const Ref<InBoxManager> manager = Instance();
    // The flag is set in the same step that tests it, so a second call neither adds another
    // callback node nor starts another load. Without an instance nothing is marked, and a later
    // call can still initialize.
    if (!manager || std::exchange(manager->_initialized, true)) return;
    manager->useTestNotification = false;
    manager->Messages.clear();
    const Ref<SceneNode> host = SceneNode::Create("Inbox Manager Callback Provider");
    // The node has to outlive scene changes, or pausing and quitting would no longer save the
    // inbox.
    host->KeepAcrossScenes();
    host->Add<InboxManagerCallbackProvider>();
    Log::Info("Inbox Init");
    manager->SendCachedInboxActions();
}

void InBoxManager::SendCachedInboxActions() {
    Data& data = Data::Data();
    for (const Action& action : data.ActionsToSend) Log::Info("{}, {}", action.messageId, NameOf(action.actionType));
    // This is where the chain of sends ends: with nothing left to send, the backend knows the
    // player's changes and its list can be fetched.
    if (data.ActionsToSend.empty()) {
        Log::Info("Inbox: End Caches");
        Data::Save();
        return LoadMessages(true);
    }
    // A copy, because Forget erases the entry from the queue before the next one is sent.
    const Action oldest = data.ActionsToSend.front();
    NotificationService::Instance()->UpdateNotificationStatus(
        StatusInput(oldest), WholeRun(),
        [this, oldest](const UpdateNotificationStatusOutput&) {
            Log::Info("Inbox: Send Cache Action success");
            Forget(oldest);
            // The next entry goes out only after this one is confirmed, which keeps the order.
            // With a read and a claim queued, the read is sent and forgotten, then the claim, and
            // the third call finds the queue empty and loads.
            SendCachedInboxActions();
        },
        [this](const HttpErrorResultDto& failure) {
            Log::Info("Inbox: Send Cache Action failed: {}", failure.error.message);
            // Forget does not save by itself, so entries confirmed earlier in this chain are
            // written here. The failed one stays queued for the next attempt.
            Data::Save();
            LoadMessages(false);
        });
}

void InBoxManager::LoadMessages(bool inSyncWithServer) {
    IsReady = true;
    // The list is about to be emptied, so the test messages have to be added again afterwards.
    _testMessagesAdded = false;
    _loaded = false;
    Messages.clear();
    if (inSyncWithServer) return FetchMessagesFromCloud();
    // ShowMessages takes its list by value, so the saved list is copied and stays as it was until
    // the next SaveInbox.
    ShowMessages(Data::Data().LastLoadedMessages);
}

void InBoxManager::FetchMessagesFromCloud() {
    Log::Info("Inbox: Fetching Inbox...");
    PagedNotificationInput input;
    input.maxResultCount = MessagesPerLoad;
    NotificationService::Instance()->GetAll(
        input, WholeRun(),
        [this](const PagedResultDto<NotificationDto>& page) {
            std::vector<Message> fetched;
            for (const NotificationDto& dto : page.items) fetched.emplace_back(dto);
            ShowMessages(std::move(fetched));
            // Must follow ShowMessages: before that _loaded is false, and the fetched list would
            // not be stored.
            SaveInbox();
            Log::Info("Inbox: Fetched messages from cloud");
        },
        [this](const HttpErrorResultDto&) {
            ShowMessages(Data::Data().LastLoadedMessages);
            Log::Info("Inbox: Couldnt fetch inbox!");
        });
}

void InBoxManager::ShowMessages(std::vector<Message> messages) {
    Messages = std::move(messages);
    // Queued changes go in before anyone is told of the list, so a message deleted offline does
    // not reappear in the popup. If the list says unclaimed while a claim is queued, the message
    // is shown as claimed.
    ApplyQueuedActions();
    _loaded = true;
    OnMessagesFetched();
}

void InBoxManager::ApplyQueuedActions() {
    for (const Action& action : Data::Data().ActionsToSend) {
        if (action.actionType == ActionType::Delete) {
            // An id that is not in the list is harmless: the erase removes nothing, and Find below
            // returns null.
            std::erase_if(Messages, [&action](const Message& message) { return message.id == action.messageId; });
        } else if (Message* message = Find(action.messageId)) {
            (action.actionType == ActionType::Read ? message->isRead : message->isClaimed) = true;
        }
    }
}

void InBoxManager::OnMessagesFetched() {
    if (useTestNotification && !_testMessagesAdded) {
        Messages.insert(Messages.end(), testMessages.begin(), testMessages.end());
        _testMessagesAdded = true;
    }
    if (InboxButtonAndNotificationManager::InstanceExists())
        InboxButtonAndNotificationManager::Instance()->UpdateNotificationCount();
    if (InBoxUI::InstanceExists()) InBoxUI::Instance()->ListMessages();
}

// The pointer leads into Messages and is valid only until that vector is changed, so use it at
// once and do not keep it.
InBoxManager::Message* InBoxManager::Find(const std::string& id) {
    const auto found = std::ranges::find(Messages, id, &Message::id);
    return found == Messages.end() ? nullptr : &*found;
}

void InBoxManager::ReadMessage(const Message& message) {
    if (message.isRead) return;
    if (Message* kept = Find(message.id)) kept->isRead = true;
    SendStatus({message.id, ActionType::Read}, "Inbox: Synced read with server", "Inbox: Failed sync read with server");
}

bool InBoxManager::ClaimMessage(const Message& message) {
    if (message.isClaimed) return false;
    Message* kept = Find(message.id);
    // The caller may hold an older copy, so the kept one is asked as well. A message that is no
    // longer listed has no kept copy and counts as claimed now.
    if (kept && kept->isClaimed) return false;
    if (kept) kept->isClaimed = true;
    SendStatus({message.id, ActionType::Claim}, "Inbox: Synced claim with server",
               "Inbox: Failed sync claim with server");
    return true;
}

void InBoxManager::DeleteMessage(const Message& message) {
    // The id is read again after the erase, so the argument must not be an element of Messages
    // itself; InBoxDetails passes its own copy.
    std::erase_if(Messages, [&message](const Message& kept) { return kept.id == message.id; });
    SendStatus({message.id, ActionType::Delete}, "Inbox: Synced delete with server",
               "Inbox: Failed sync delete> with server");
}

// The callbacks run after this call has returned, so they hold their own copy of the action. The
// two log texts are kept as bare pointers and must therefore be literals or live as long.
void InBoxManager::SendStatus(const Action& action, const char* synced, const char* failed) {
    Data::Data().ActionsToSend.push_back(action);
    SaveInbox();
    NotificationService::Instance()->UpdateNotificationStatus(
        StatusInput(action), WholeRun(),
        [this, action, synced](const UpdateNotificationStatusOutput&) {
            Log::Info("{}", synced);
            Forget(action);
            Data::Save();
        },
        [failed](const HttpErrorResultDto&) { Log::Info("{}", failed); });
}

void InBoxManager::Forget(const Action& action) {
    auto& queue = Data::Data().ActionsToSend;
    // Matches on id and action type, and removes a single entry even if equal ones are queued.
    // Finding none is fine.
    if (const auto found = std::ranges::find(queue, action); found != queue.end()) queue.erase(found);
}

void InBoxManager::SaveInbox() {
    // Between the start of a load and its answer the list is empty, and must not replace what the player saw.
    if (_loaded) Data::Data().LastLoadedMessages = Messages;
    Data::Save();
}
