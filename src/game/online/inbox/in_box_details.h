#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node_template.h"

class InfoboxRewardItem;
class Picture;

/// The drawer of the inbox that shows one message and its rewards.
class InBoxDetails : public Component {
    DECLARE_TYPE(InBoxDetails, Component);

public:
    /// One row a reward code, in place of what `parent` held.
    static void CreateRewardItems(const std::shared_ptr<Picture>& coinImage, const std::shared_ptr<Picture>& gemImage,
                                  const Template& rowTemplate, std::vector<Ref<InfoboxRewardItem>>& rows,
                                  Ref<SceneNode> parent, const std::vector<std::string>& codes, bool isClaimed);
};
