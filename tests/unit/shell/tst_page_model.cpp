#include "shell/app_services.h"
#include "shell/page_model.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// What the probes did, in order, across all of them.
QStringList events;

// A page model that notes its services, its start (with a value its view sets) and its disposal.
class ProbeModel : public PageModel {
    Q_OBJECT
    Q_PROPERTY(QString note MEMBER m_note)
    Q_PROPERTY(bool hasServices READ hasServices NOTIFY servicesChanged)

public:
    explicit ProbeModel(QObject *parent = nullptr)
        : PageModel(u"ProbeView"_s, QString(), parent) {}
    void dispose() override { events.append(u"dispose"_s); }
    bool hasServices() const { return services(); }

protected:
    void contextSet() override { events.append(u"services"_s); }
    void pageStarted() override { events.append(u"start "_s + m_note); }

private:
    QString m_note;
};

} // namespace

class TestPageModel : public QObject {
    Q_OBJECT

private:
    AppServices m_services{AppContext{}};
    QQmlEngine m_engine;

    std::unique_ptr<QObject> create(const QByteArray &qml) {
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\nimport Probe\n" + qml, QUrl());
        std::unique_ptr<QObject> view(component.create());
        if (!view)
            qWarning() << component.errors();
        return view;
    }

private slots:
    void initTestCase() { qmlRegisterType<ProbeModel>("Probe", 1, 0, "ProbeModel"); }
    void init() { events.clear(); }

    // Declared in a view, the model takes the shared services and starts once the view's values
    // are in place.
    void startsWithItsView() {
        const auto view = create("Item { ProbeModel { note: \"declared\" } }");
        QVERIFY(view);
        QCOMPARE(view->findChild<ProbeModel *>()->services(), &m_services);
        QCOMPARE(events, (QStringList{u"services"_s, u"start declared"_s}));
    }

    // The view's items are laid out with the services' values from the start: a column after the
    // model has its height before any frame is drawn.
    void servicesBeforeTheViewsBindings() {
        const auto view = create("Item { ProbeModel { id: probe }\n"
                                 "Column { Text { text: probe.hasServices ? \"shown\" : \"\";"
                                 " visible: text !== \"\" } } }");
        QVERIFY(view);
        auto *column = view->findChild<QQuickItem *>();
        QVERIFY(column);
        QVERIFY(column->height() > 0);
    }

    // A view that starts its page later keeps the start to itself.
    void startsWhenItsViewSays() {
        const auto view = create("Item { ProbeModel { autoStart: false; note: \"later\" } }");
        QVERIFY(view);
        QCOMPARE(events, QStringList{u"services"_s});
        view->findChild<ProbeModel *>()->start();
        QCOMPARE(events, (QStringList{u"services"_s, u"start later"_s}));
    }

    void disposesWhenItsViewEnds_data() {
        QTest::addColumn<bool>("unloaded");
        QTest::addColumn<bool>("handedDown");
        QTest::addColumn<bool>("disposed");
        QTest::newRow("view deleted") << false << false << true;
        // A Loader lets its view go at once and deletes it only on a later turn.
        QTest::newRow("view unloaded") << true << false << true;
        QTest::newRow("model handed down") << false << true << false;
    }
    void disposesWhenItsViewEnds() {
        QFETCH(bool, unloaded);
        QFETCH(bool, handedDown);
        QFETCH(bool, disposed);
        auto loader = create("Loader { sourceComponent: Item { ProbeModel {} } }");
        QVERIFY(loader);
        auto *model = loader->findChild<ProbeModel *>();
        QVERIFY(model);
        if (handedDown)
            wrapWithModel(model, loader.get(), {});
        events.clear();

        if (unloaded)
            loader->setProperty("active", false);
        else
            loader.reset();

        QCOMPARE(events.contains(u"dispose"_s), disposed);
    }
};

QTEST_MAIN(TestPageModel)
#include "tst_page_model.moc"
