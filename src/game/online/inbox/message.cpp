/*
 * Turns a notification DTO into the message the game keeps, with its date as display text and its
 * rewards as separate codes.
 */
#include "game/online/inbox/message.h"

#include "game/online/inbox/reward_code.h"

namespace Inbox {

DEFINE_TYPE(Message) {
    FIELD(id);
    FIELD(type);
    FIELD(title);
    FIELD(subTitle);
    FIELD(imageUrl);
    FIELD(description);
    FIELD(date);
    FIELD(from);
    FIELD(reward);
    FIELD(isRead);
    FIELD(isClaimed);
}

// The creation time becomes local time in day-first text, so 7 March begins "07/03" and the texts
// do not sort by time. A missing reward is read as an empty text, for which SplitRewardText gives
// an empty list.
Message::Message(const NotificationDto& dto)
    : id(dto.Id),
      type(dto.MessageType),
      title(dto.Title),
      subTitle(dto.SubTitle),
      imageUrl(dto.ImageUrl),
      description(dto.Description),
      date(dto.CreationTime.ToLocal().Format("dd/MM/yyyy")),
      from(dto.From),
      reward(SplitRewardText(dto.Reward.value_or(""))),
      isRead(dto.IsRead),
      isClaimed(dto.IsClaimed) {}

}  // namespace Inbox
