// KvMainMenu: the home-screen panel of a toolkit game. A marker: listeners and managers know it by its class.
#pragma once

#include "toolkit/shared/ui/KvUIPanel.h"

class KvMainMenu : public KvUIPanel {};
