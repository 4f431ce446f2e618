#pragma once
// Ads: the service interface and the local simulated provider.
#include "platform/device/ad_service.h"
#include "platform/device/simulated_ad_provider.h"
