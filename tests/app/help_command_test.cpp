// Help (F1 and the help menu's contents item): in Hungarian the program's own help window on
// its contents page, whose links reach every page; in the other languages a notice, no window.
#include <QAction>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include "app/help_viewer.h"
#include "tests/app/commands_world.h"

namespace {

// The link targets of the shown page, in order.
std::vector<QString> Links(const QTextBrowser& browser) {
  std::vector<QString> links;
  for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QString href = it.fragment().charFormat().anchorHref();
      if (!href.isEmpty() && (links.empty() || links.back() != href)) links.push_back(href);
    }
  return links;
}

using HelpCommandTest = CommandsTest;

TEST_F(HelpCommandTest, F1InHungarianOpensTheHelpWindowOnItsContents) {
  Key(Qt::Key_F1);
  auto* viewer = Form().findChild<THelpViewer*>();
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(viewer->isVisible());
  QTextBrowser& page = *viewer->txtSugo;
  EXPECT_EQ(page.source(), THelpViewer::ContentsPage());
  EXPECT_TRUE(page.toPlainText().contains("Tartalom"));
  EXPECT_TRUE(w.Messages.Messages.empty());

  // Every page the contents lead to is there, has a heading and leads back.
  const std::vector<QString> links = Links(page);
  EXPECT_EQ(links.size(), 5u);
  for (const QString& link : links) {
    SCOPED_TRACE(link.toStdString());
    page.setSource(THelpViewer::ContentsPage().resolved(QUrl(link)));
    EXPECT_FALSE(page.documentTitle().isEmpty());
    EXPECT_GT(page.toPlainText().size(), 200);
    const std::vector<QString> back = Links(page);
    EXPECT_NE(std::find(back.begin(), back.end(), "contents.html"), back.end());
    viewer->btnVissza->click();
    EXPECT_EQ(page.source(), THelpViewer::ContentsPage());
  }

  // From any page, the command shows the same window on the contents again.
  page.setSource(THelpViewer::ContentsPage().resolved(QUrl("route.html")));
  viewer->close();
  Form().Action("mnuTartalom")->trigger();
  EXPECT_EQ(Form().findChildren<THelpViewer*>().size(), 1);
  EXPECT_TRUE(viewer->isVisible());
  EXPECT_EQ(page.source(), THelpViewer::ContentsPage());
}

TEST_F(HelpCommandTest, OtherLanguagesGiveANoticeAndNoHelpWindow) {
  const struct {
    int Language;
    std::vector<std::string> Notice;
  } cases[] = {
      {0, {"Va veni..."}}, {2, {"Kommt bald!"}}, {3, {"Kommt bald!"}}, {4, {}},  // no help at all
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Language);
    Map().UiLanguage = c.Language;
    w.Messages.Messages.clear();
    Form().Action("mnuTartalom")->trigger();
    EXPECT_EQ(w.MessageTexts(), c.Notice);
    for (const auto& shown : w.Messages.Messages) EXPECT_EQ(shown.Kind, MessageKind::Information);
  }
  EXPECT_EQ(Form().findChild<THelpViewer*>(), nullptr);
}

}  // namespace
