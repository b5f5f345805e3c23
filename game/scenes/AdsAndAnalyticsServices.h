// The run-long ads, remote-configuration and analytics objects of the boot scene. Each sits on an object
// of its own and survives the boot scene's unload (all are persistent singletons, or have nothing to
// keep), so the rest of the run reaches them through the bus:
// - the ads front (which also asks for the remote record one second after it starts) and the in-game
//   interstitial timer;
// - the remote configuration, which fetches only when asked;
// - the two analytics back ends (the one that sends, and the empty one) and the two start-up slots of
//   further SDKs, whose keys stay empty settings.
#pragma once

void BuildAdsAndAnalyticsServices();
