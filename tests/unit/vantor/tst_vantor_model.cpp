/*
 * Checks how a VantorModel handed down from a page to a component is found, initialised once and
 * disposed only by the page that created it. LessonPage and LessonCard are bare QObjects that play
 * the two elements. The two model subclasses count their initState and dispose calls, and the page
 * model creates the card model inside its own initState. A second test has a card create its own
 * model, which then disposes on maybeDispose.
 */
#include "vantor/vantor_model.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Stand-ins for a page and the component it contains.
class LessonPage : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
};
class LessonCard : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
};

class LessonCardModel : public VantorModel {
    Q_OBJECT
public:
    explicit LessonCardModel(QObject *parent = nullptr)
        : VantorModel(u"LessonCard"_s, parent) {}
    // Counts calls so the tests can see how often the base class initialises and disposes the
    // model.
    int initialised = 0;
    int disposed = 0;
    void dispose() override { ++disposed; }

protected:
    void initState(QObject *) override { ++initialised; }
};

class LessonPageModel : public VantorModel {
    Q_OBJECT
public:
    LessonPageModel()
        : VantorModel(u"LessonPage"_s) {}
    LessonCardModel *card = nullptr;
    // Passes disposal on to the card model, which the first test shows is not disposed with its
    // owner.
    void dispose() override { card->dispose(); }

protected:
    void initState(QObject *context) override {
        // The page is the context here, so the card model is created without an owning element, as
        // the test below checks.
        card = createModel<LessonCardModel>(context, [this] { return new LessonCardModel(this); });
    }
};

} // namespace

class TestVantorModel : public QObject {
    Q_OBJECT

private slots:
    void handedDownModelIsInitialisedAndDisposedOnceByItsPage() {
        LessonPage page;
        LessonPageModel *pageModel = createModel<LessonPageModel>(&page, [] { return new LessonPageModel; });
        // Takes ownership so the page model is deleted when the test ends.
        std::unique_ptr<LessonPageModel> owned(pageModel);
        QCOMPARE(pageModel->owningElement(), &page);
        LessonCardModel *cardModel = pageModel->card;
        QCOMPARE(cardModel->initialised, 1);
        QCOMPARE(cardModel->owningElement(), nullptr); // the page is not a card

        // The card is shown, closed and shown again inside the page.
        for (int shown = 0; shown < 2; ++shown) {
            auto *card = new LessonCard(&page);
            // Registers the existing model for the card; the factory lambda fails the test if
            // wrapWithModel ever calls it.
            wrapWithModel(cardModel, card, [] { QFAIL("never called"); });
            // Expected to find the wrapped model instead of building a new one, on both lookups.
            LessonCardModel *found = createModel<LessonCardModel>(card, [] { return new LessonCardModel; });
            QCOMPARE(found, cardModel);
            QCOMPARE(createModel<LessonCardModel>(card, [] { return new LessonCardModel; }), cardModel);
            QCOMPARE(cardModel->owningElement(), card);
            // For a handed-down model, maybeDispose only clears the owning element; the counters
            // below show it is neither disposed nor initialised again.
            cardModel->maybeDispose();
            QCOMPARE(cardModel->owningElement(), nullptr);
            delete card;
        }
        QCOMPARE(cardModel->initialised, 1);
        QCOMPARE(cardModel->disposed, 0);
        QVERIFY(!cardModel->disposesWithOwner());
        QVERIFY(!cardModel->updatesOnChange());

        // Only the page model's dispose reaches the card model.
        pageModel->dispose();
        QCOMPARE(cardModel->disposed, 1);
    }

    void componentWithoutProvidedModelDisposesItsOwn() {
        LessonPage page;
        LessonCard card(&page);
        std::unique_ptr<LessonCardModel> model(
            createModel<LessonCardModel>(&card, [] { return new LessonCardModel; }));
        QCOMPARE(model->initialised, 1);
        QCOMPARE(model->owningElement(), &card);
        // A model created by its own component is disposed by maybeDispose.
        model->maybeDispose();
        QCOMPARE(model->disposed, 1);
    }
};

QTEST_GUILESS_MAIN(TestVantorModel)
#include "tst_vantor_model.moc"
