/*
 * Loads the shared settings when the component is created, so data() must be read after that, and
 * reports network reachability.
 */
#include "game/progression/template_data/initialization.h"

#include "game/progression/template_data/data.h"
#include "platform/services/device.h"

DEFINE_TYPE(Initialization) {}

void Initialization::OnCreate() { loaded = Assets::Load<Data>("Data/Data"); }

bool Initialization::IsConnected() {
    return platform::Device::CurrentReachability() != platform::Device::Reachability::None;
}
