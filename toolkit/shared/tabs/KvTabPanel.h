// KvTabPanel: one page of a tab group. Showing and hiding are the panel's own.
#pragma once

#include "toolkit/shared/ui/KvUIPanel.h"

class KvTabPanel : public KvUIPanel {};
