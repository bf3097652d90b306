#pragma once

// The shop window's tabs belong to the economy's shop.
#include "economy/shop/EShopTab.h"
