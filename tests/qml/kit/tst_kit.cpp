/*
 * Runs the kit Quick tests, with a KitTestDriver as the object the shared test setup starts from.
 */
#include "kit_test_driver.h"
#include "quick_test_setup.h"

#include <QQmlExtensionPlugin>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Tafelo_KitPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_ComponentsPlugin)

class Setup : public QuickTestSetup {
protected:
    QObject *start() override { return &m_driver; }

private:
    KitTestDriver m_driver;
};

QUICK_TEST_MAIN_WITH_SETUP(kit, Setup)
