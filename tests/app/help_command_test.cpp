// Help (F1 and the help menu's contents item): in Hungarian the program's own help window on
// its contents page, whose links reach every page; in the other languages a notice, no window.
#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <set>

#include "app/beallitas_form.h"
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

// A caption as the user reads it: without its access-key mark, the blanks around it and a
// short-cut after a tab.
QString Shown(QString text) { return text.remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0).trimmed(); }

// Every caption of a window's buttons, labels, group boxes and tabs.
void CollectCaptions(const QWidget& window, std::set<QString>& captions) {
  for (const auto* button : window.findChildren<QAbstractButton*>()) captions.insert(Shown(button->text()));
  for (const auto* label : window.findChildren<QLabel*>()) captions.insert(Shown(label->text()));
  for (const auto* group : window.findChildren<QGroupBox*>()) captions.insert(Shown(group->title()));
  for (const auto* tabs : window.findChildren<QTabWidget*>())
    for (int i = 0; i < tabs->count(); ++i) captions.insert(Shown(tabs->tabText(i)));
}

// The bold names of a help page's text, in order (a page name's colon left off).
std::vector<QString> BoldNames(const QString& html) {
  std::vector<QString> names;
  static const QRegularExpression bold(QStringLiteral("<b>([^<]*?):?</b>"));
  for (const auto& match : bold.globalMatch(html)) names.push_back(match.captured(1).simplified());
  return names;
}

QString HelpPage(const char* name) {
  QFile file(QStringLiteral(":/help/") + QLatin1String(name));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
  return QString::fromUtf8(file.readAll());
}

TEST_F(HelpCommandTest, TheSettingsAndRoutePagesNameWhatTheDialogsShow) {
  Key(Qt::Key_F1);  // the help pages are there once the help has been opened
  std::set<QString> settings, waypoints, menus;
  std::vector<QString> pages;
  w.Dialogs.Add([&](QDialog& d) {
    CollectCaptions(d, settings);
    const auto* tabs = d.findChild<QTabWidget*>();
    for (int i = 0; tabs && i < tabs->count(); ++i) pages.push_back(Shown(tabs->tabText(i)));
    d.reject();
  });
  Form().mnuBeallitasokClick();
  w.Dialogs.Add([&](QDialog& d) {
    CollectCaptions(d, waypoints);
    d.reject();
  });
  Form().mnuUjUtvonalClick();
  ASSERT_EQ(pages.size(), 5u);
  ASSERT_TRUE(waypoints.count("Elfogadom"));
  for (const QAction* top : Form().MnuMain->actions())
    for (const QAction* item : top->menu()->actions())
      if (!item->isSeparator()) menus.insert(Shown(top->text()) + " / " + Shown(item->text()));

  // The settings page: each of the five pages, the regions page among them, and nothing that the
  // dialogs do not show (the averages button of the waypoints dialog opens its averages page).
  const std::vector<QString> settingsNames = BoldNames(HelpPage("settings.html"));
  for (const QString& page : pages)
    EXPECT_NE(std::find(settingsNames.begin(), settingsNames.end(), page), settingsNames.end()) << page.toStdString();
  for (const QString& name : settingsNames)
    EXPECT_TRUE(settings.count(name) || waypoints.count(name) || menus.count(name)) << name.toStdString();

  // The route page's steps in the waypoints dialog name its own buttons.
  const QString route = HelpPage("route.html");
  const QString steps = route.section(QStringLiteral("<ol>"), 1, 1).section(QStringLiteral("</ol>"), 0, 0);
  const std::vector<QString> stepNames = BoldNames(steps);
  EXPECT_NE(std::find(stepNames.begin(), stepNames.end(), "Elfogadom"), stepNames.end());
  for (const QString& name : stepNames) EXPECT_TRUE(waypoints.count(name) || menus.count(name)) << name.toStdString();
  EXPECT_FALSE(steps.contains(QStringLiteral("OK")));
}

}  // namespace
