#include "engine/base/per_run.h"

#include <vector>

static std::vector<PerRunBase*>& InUse() {
    static auto* const values = new std::vector<PerRunBase*>;
    return *values;
}

void PerRunBase::Enlist() { InUse().push_back(this); }

void PerRunBase::ResetAll() {
    // A destructor may bring another value back to life; that one then ends in its turn.
    while (!InUse().empty()) {
        PerRunBase* last = InUse().back();
        InUse().pop_back();
        last->Reset();
    }
}
