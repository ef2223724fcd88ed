#pragma once
// The online side of what the screens ask of the online services (online/): the leaderboard service for the
// boards and the name and country dialogs, the consent layer for the settings, the download queue and the
// HTTP front for the home page's notice picture. The shell's wiring installs them once at start-up
// (ConnectOnlineForScreens, app/run_connection.h); a test that shows the screens over the real services
// installs them too.

class DataConsent;
class LeaderboardService;
class NoticePictures;

const LeaderboardService& OnlineLeaderboards();
const DataConsent& OnlineConsent();
const NoticePictures& OnlineNoticePictures();
