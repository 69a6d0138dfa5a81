#include "Noteloft/AppDelegate.h"

#include "Noteloft/SparkleHelper.h"

#include <QApplication>
#include <QMessageBox>

#include <gtest/gtest.h>

using noteloft::AppDelegate;

namespace {

/// Counts the checks, each of which asks for the feed.
class CountingHelper : public noteloft::SparkleHelper {
public:
    QString feedURLStringForUpdater(const platform::SPUUpdater&) override {
        ++checks;
        return QStringLiteral("none:");
    }

    int checks = 0;
};

class AppDelegateTest : public testing::Test {
protected:
    AppDelegateTest() {
        m_helper.updaterController =
            std::make_unique<platform::SPUStandardUpdaterController>(false, &m_helper, nullptr);
        m_helper.updaterController->startUpdater();
        m_delegate.sparkleHelper = &m_helper;
    }

    /// How many checks `action` started. Dialogs are put away, since a check with one only shows it again.
    template <typename Action>
    int checksOf(Action action) {
        const int before = m_helper.checks;
        action();
        const auto widgets = QApplication::topLevelWidgets();
        for (QWidget* widget : widgets)
            if (auto* box = qobject_cast<QMessageBox*>(widget))
                box->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return m_helper.checks - before;
    }

    CountingHelper m_helper;
    AppDelegate m_delegate;
};

} // namespace

TEST_F(AppDelegateTest, OnlyItsOwnAddressChecksForUpdates) {
    for (const auto* text : {"noteloft://openAndUpdate", "noteloft://openAndUpdate/",
                             "noteloft://openAndUpdate/path?query#fragment",
                             "noteloft://openAndUpdate:8080/x", "noteloft://openAndUpdate?x",
                             "noteloft://user@openAndUpdate", "noteloft://user:word@openAndUpdate/"})
        EXPECT_EQ(checksOf([&] { m_delegate.handleURL(QString::fromUtf8(text)); }), 1) << text;
    const QString others = QStringLiteral(
        "|noteloft:openAndUpdate|noteloft:/openAndUpdate|noteloft://|noteloft:///openAndUpdate|"
        "noteloft://openandupdate|NOTELOFT://openAndUpdate|xnoteloft://openAndUpdate|"
        "https://openAndUpdate|//openAndUpdate|noteloft://openAndUpdateNow|"
        "noteloft://openAndUpdate.example|noteloft://host/openAndUpdate|"
        "noteloft://openAndUpdate@host|noteloft://a#@openAndUpdate|"
        "noteloft://openAndUpdate:port|noteloft://open%41ndUpdate| noteloft://openAndUpdate|"
        "noteloft://openAndUpdate\n|noteloft://öpenAndUpdate");
    for (const QString& text : others.split(u'|'))
        EXPECT_EQ(checksOf([&] { m_delegate.handleURL(text); }), 0) << text.toStdString();
}

TEST_F(AppDelegateTest, OpensEveryAddressOfAList) {
    const QString update = QStringLiteral("noteloft://openAndUpdate");
    const QString other = QStringLiteral("noteloft://other");
    EXPECT_EQ(checksOf([&] { m_delegate.applicationOpen({}); }), 0);
    EXPECT_EQ(checksOf([&] { m_delegate.applicationOpen({other, update}); }), 1);
    EXPECT_EQ(checksOf([&] { m_delegate.applicationOpen({update, other}); }), 1);
    EXPECT_EQ(checksOf([&] {
                  m_delegate.applicationOpen({update, update});
              }),
              1)
        << "the second finds the first under way";
}

TEST_F(AppDelegateTest, WithoutAnUpdaterChecksNothing) {
    EXPECT_EQ(checksOf([this] { m_delegate.checkForUpdates(); }), 1);
    m_helper.updaterController.reset();
    EXPECT_EQ(checksOf([this] { m_delegate.checkForUpdates(); }), 0);
    m_delegate.sparkleHelper = nullptr;
    EXPECT_EQ(checksOf([this] { m_delegate.handleURL(QStringLiteral("noteloft://openAndUpdate")); }), 0);
}
