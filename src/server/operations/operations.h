#pragma once

#include "server/operations/call.h"

// Each operation returns the `result` of its success envelope or throws a Refusal.
namespace server {

// accounts.cpp
Json SignInGuest(Call& call);
Json SignInFacebook(Call& call);
Json SignInApple(Call& call);
Json CheckSocialData(Call& call);
Json GetSession(Call& call);
Json SetUserName(Call& call);
Json DisableDeveloperUser(Call& call);
Json SaveUserState(Call& call);
Json GetUserState(Call& call);

// boards.cpp
Json GetGlobalBoard(Call& call);
Json GetCountryBoard(Call& call);
Json SaveRecord(Call& call);
Json GetActiveEvent(Call& call);
Json GetEventBoard(Call& call);
Json SaveEventRecord(Call& call);
/// The prizes that the caller has won in events that are over.
std::vector<InboxMessage> EventPrizes(Call& call);

// messages.cpp
Json GetInbox(Call& call);
Json UpdateMessageStatus(Call& call);
Json UpdatePushToken(Call& call);
Json TakePushMessages(Call& call);
Json AskFriendEnergy(Call& call);
Json EarnFriendEnergy(Call& call);
Json CreateShareLink(Call& call);

// loot_boxes.cpp
Json GetLootBoxes(Call& call);
Json OpenLootBox(Call& call);
Json OpenLootBoxNow(Call& call);
Json GetProducts(Call& call);

// service_desk.cpp
Json GetServiceInfo(Call& call);
Json GetCatalogue(Call& call);
Json CreateTicket(Call& call);
Json CloseTicket(Call& call);
Json GetSupportSubjects(Call& call);
Json GetTickets(Call& call);
Json KeepMenuAnalysis(Call& call);
Json KeepBattleAnalysis(Call& call);
Json KeepAdAnalysis(Call& call);

}  // namespace server
