/*
 * Fills the support screen from the support service and sends new tickets to it. Opening the
 * screen empties both lists, resets the texts and starts two requests, whose callbacks build one
 * node for each subject or ticket. SendIssue checks the description, combines it with the subject
 * held by SupportManager and requests the ticket list again. Exceptions from starting a request
 * are caught, logged and recorded, so they do not leave these methods.
 */
#include "game/online/support/support_ui.h"

#include "engine/base/text.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/extensions.h"
#include "game/online/services/support_service.h"
#include "game/online/support/support_manager.h"
#include "game/ui/framework/popup_manager.h"
#include "platform/services/crash_reports.h"

namespace {

using UI::MainScreen::Popups::PopupManager;
using Utilities::Extensions::DestroyAllChildren;
using Utilities::Extensions::FindInAllChildren;

constexpr int32_t ShortestDescription = 10;
constexpr int32_t TicketsShown = 10;

}  // namespace

DEFINE_TYPE(SupportUI) {
    FIELD(supportTemplate).Required();
    FIELD(supportArea).Required();
    FIELD(issueTemplate).Required();
    FIELD(issueArea).Required();
    FIELD(issueDescription).Required();
    FIELD(errorText).Required();
    FIELD(closedColor);
    FIELD(waitingColor);
    OPERATION(SendIssue);
}

// Both areas are emptied before the requests, because the callbacks only add nodes and would
// otherwise append to those already there.
void SupportUI::OnEnable() {
    DestroyAllChildren(supportArea);
    DestroyAllChildren(issueArea);
    ClearTexts();
    GetTitleDataFromBackend();
    GetIssueDataFromBackend();
}

void SupportUI::OnDisable() {
    DestroyAllChildren(supportArea);
    DestroyAllChildren(issueArea);
}

void SupportUI::ClearTexts() {
    errorText->text.clear();
    issueDescription->SetValueSilently("");
    if (const auto chosen = SupportManager::Instance()->currentToggleString) chosen->text.clear();
}

void SupportUI::GetTitleDataFromBackend() {
    try {
        SupportService::Instance()->GetAllSupportSubjects(this, [this](const GetAllSupportSubjectsOutput& answer) {
            for (const std::string& subject : answer.subjects) {
                const Ref<SceneNode> toggle = Instantiate(supportTemplate, supportArea);
                // A template without a "TitleText" child still gives a toggle, just without the
                // subject's name.
                if (const auto label = FindInAllChildren(toggle, "TitleText")) label->Get<Text>()->text = subject;
            }
        });
    } catch (const std::exception& failure) {
        Log::Info("Support: {}", failure.what());
        platform::CrashReports::Record(failure);
    }
}

void SupportUI::GetIssueDataFromBackend() {
    // SendIssue calls this while rows are still on screen, so the old ones go first; otherwise
    // earlier tickets would be listed twice.
    DestroyAllChildren(issueArea);
    PagedSupportInput page;
    // One request for at most ten tickets; no further page is asked for here.
    page.maxResultCount = TicketsShown;
    try {
        SupportService::Instance()->GetAll(
            page, this,
            [this](const PagedResultDto<SupportDto>& tickets) {
                for (const SupportDto& ticket : tickets.items) {
                    const Ref<SceneNode> row = Instantiate(issueTemplate, issueArea);
                    // A ticket without a closed flag counts as open. An open ticket titled
                    // "Payment" reads "Payment/ Waiting" in waitingColor; once closed it reads
                    // "Completed" in closedColor, without its title.
                    const bool closed = ticket.isClosed.value_or(false);
                    if (const auto image = row->Get<Image>()) image->SetColor(closed ? closedColor : waitingColor);
                    if (const auto status = FindInAllChildren(row, "Status"))
                        status->Get<Text>()->text = closed ? "Completed" : ticket.title + "/ Waiting";
                }
            },
            [](const HttpErrorResultDto& failure) { Log::Info("Support Res: {}", failure.error.message); });
    } catch (const std::exception& failure) {
        Log::Info("Support Res: {}", failure.what());
        platform::CrashReports::Record(failure);
    }
}

void SupportUI::SendIssue() {
    const std::string description = issueDescription->Value();
    // A count of 9 stops here and 10 passes. The early return keeps what the player typed, so the
    // text can be extended and sent again.
    if (CharacterCount(description) < ShortestDescription) {
        errorText->text = "Description should minimum 10 characters";
        return;
    }
    // The title is optional: with no subject chosen it goes out unset.
    SupportCreateInput ticket{.title = SupportManager::Instance()->CurrentToggleName, .description = description};
    try {
        SupportService::Instance()->Create(
            ticket, this,
            [](const SupportDto&) { PopupManager::Instance()->OpenSupportErrorPopup("Success!", "Succes"); },
            [this](const HttpErrorResultDto& failure) {
                PopupManager::Instance()->OpenSupportErrorPopup(failure.error.message, "Error");
                errorText->text = failure.error.message;
            });
    } catch (const std::exception& failure) {
        Log::Info("Support: {}", failure.what());
        PopupManager::Instance()->OpenSupportErrorPopup("Please try again later.", "Error");
        platform::CrashReports::Record(failure);
    }
    // The list may not hold the new ticket yet; it is complete when the screen opens again.
    GetIssueDataFromBackend();
    // Has to follow the building of the ticket, since it empties the description field.
    ClearTexts();
}
