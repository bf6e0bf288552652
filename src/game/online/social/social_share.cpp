#include "game/online/social/social_share.h"

DEFINE_TYPE(SocialShare) {}
