// The intro (window 30) and the opening movie (window 200): what they play, what the
// settings flags say from one start to the next, and where they hand over.
#include "login/IntroWnd.h"
#include "tests/login/LoginFixture.h"

namespace {

class IntroTest : public LoginTest {
 protected:
  void SetUp() override {
    LoginTest::SetUp();
    // Lets the movies start. With 0 the host refuses them, which one test below relies on.
    m_host->m_sound.m_movieAnswer = 1;
  }
  void StartIntro() {
    StartLogin();
    m_vaskel->CreateWnd(30);
  }
  void MovieEnded(int wndId, const char* path) { SendText(wndId, 1, path); }
  bool Visible(int wndId) { return m_vaskel->IsWndVisible(wndId) != 0; }
  const std::string& Playing() { return m_host->m_sound.m_movie; }
  // A setting not yet written adds nothing, so "0" means that MOVIEPLAYING alone is there, and
  // "101" means both movies seen and none playing.
  std::string Flags() { return Setting("LOGOPLAYED") + Setting("MOVIEPLAYING") + Setting("MOVIEPLAY"); }
};

TEST_F(IntroTest, AFirstStartPlaysTheLogoThenTheOpeningMovieThenTheLogin) {
  StartIntro();
  EXPECT_EQ(Playing(), kLogoMoviePath);
  EXPECT_EQ(Setting("MOVIEPLAYING"), "1") << "written at once, for a crash during playback";

  MovieEnded(30, "Data\\MultiMedia\\MOVIE\\OTHER.MP4");
  EXPECT_EQ(Flags(), "0") << "another movie's end only clears MOVIEPLAYING";
  MovieEnded(30, kLogoMoviePath);
  EXPECT_EQ(Setting("LOGOPLAYED"), "1");
  // The opening movie is looked for after a tick, not directly after the logo's end notice.
  Tick(500);
  EXPECT_TRUE(Visible(200));
  EXPECT_FALSE(Visible(30));
  EXPECT_EQ(Playing(), kOpeningMoviePath);

  MovieEnded(200, kLogoMoviePath);
  EXPECT_TRUE(Visible(200)) << "the opening movie window waits for its own movie";
  MovieEnded(200, kOpeningMoviePath);
  EXPECT_FALSE(Visible(200));
  EXPECT_TRUE(Visible(52));
  EXPECT_TRUE(Visible(50));
  EXPECT_EQ(Flags(), "101");
  EXPECT_EQ(m_host->m_moviePlaying, 1);
  Stop();

  // The next start goes straight to the login screen.
  m_host->m_sound.m_movie.clear();
  // The flags written by the first run are still there after Stop, so this start finds both movies
  // seen.
  StartIntro();
  EXPECT_EQ(Playing(), "");
  EXPECT_TRUE(Visible(50));
  EXPECT_FALSE(Visible(30));
  EXPECT_FALSE(Visible(200));
}

TEST_F(IntroTest, AClickStopsTheLogoButNotTheOpeningMovie) {
  StartIntro();
  Click("30");
  EXPECT_EQ(Playing(), "");
  // The click has stopped the logo; the end notice is what leads on to the opening movie.
  MovieEnded(30, kLogoMoviePath);
  Tick(500);
  Click("200");
  EXPECT_EQ(Playing(), kOpeningMoviePath);
  Key(VK_ESCAPE);
  EXPECT_EQ(Playing(), "");
}

TEST_F(IntroTest, ACrashDuringTheLogoAsksToRetryAndDecliningSkipsBothMovies) {
  StartIntro();
  // No end notice was sent, so MOVIEPLAYING stays 1 for the next start to find.
  Stop();  // the game ended while the logo played

  // The retry has to come first: it plays the logo again and is stopped in the middle, which
  // leaves the flag at 1, so the second start asks once more.
  for (int retry : {1, 0}) {
    StartIntro();
    EXPECT_EQ(Records("msgbox").back(), "检测到上次播放动画时发生异常, 要再试吗 ?");
    if (retry) {
      Click("10/1");
      EXPECT_EQ(Playing(), kLogoMoviePath) << "the retry plays the logo again";
      EXPECT_EQ(Setting("MOVIEPLAYING"), "1");
    } else {
      m_host->m_sound.m_movie.clear();
      Click("10/2");
      EXPECT_EQ(Playing(), "") << "declining plays nothing, not even the opening movie";
      EXPECT_TRUE(Visible(50));
      EXPECT_FALSE(Visible(200));
    }
    Stop();
  }
}

TEST_F(IntroTest, ASeenLogoWithAnUnseenMovieOpensTheMovieDirectly) {
  WritePrivateProfileStringA("brelvan2", "LOGOPLAYED", "1", "Data\\Scp\\GameSetting.ini");
  StartIntro();
  EXPECT_EQ(Playing(), kOpeningMoviePath);
  EXPECT_TRUE(Visible(200));
}

TEST_F(IntroTest, AMovieTheHostCannotPlayCountsAsSeenAndTheLoginFollows) {
  m_host->m_sound.m_movieAnswer = 0;
  StartIntro();
  EXPECT_TRUE(Visible(200)) << "the logo could not play: on to the opening movie";
  Tick(200);
  EXPECT_TRUE(Visible(50));
  EXPECT_FALSE(Visible(200));
  EXPECT_TRUE(HasRecord("log", "CMovieWnd::__ShowLoginWnd  准备Vek帐号登陆"));
}

}  // namespace
