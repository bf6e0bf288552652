#pragma once

#include "engine/data/type.h"

/// Declares a gun that behaves exactly as its family does, and opens its field table.
#define GUN_MODEL(Name, Family)     \
    class Name : public Family {    \
        DECLARE_TYPE(Name, Family); \
    };                              \
    DEFINE_TYPE(Name)
