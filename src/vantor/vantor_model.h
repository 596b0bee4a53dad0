#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

// The base of every page and component model. A page creates the models of the components it
// contains and hands each one down with wrapWithModel; a component that got its model from its
// page leaves disposing it to the page.
class VantorModel : public QObject {
    Q_OBJECT

public:
    // elementType: the class of the page or component the model serves (its C++ or QML type name).
    explicit VantorModel(QString elementType, QObject *parent = nullptr);

    // Runs initState on the first call; notes context as the owning element when it is of the
    // model's element type.
    void _init(QObject *context);

    // The callback is accepted and never called: no model asks its parent to rebuild.
    VantorModel *setOnUpdate(const std::function<void()> &callback);

    // Disposes the model unless it was handed down by wrapWithModel; forgets the owning element.
    Q_INVOKABLE void maybeDispose();

    // Disposes what initState created; a page calls it when it closes.
    virtual void dispose() = 0;

    bool isInitialised() const { return m_initialised; }
    QObject *owningElement() const { return m_owningElement; }
    bool disposesWithOwner() const { return m_disposeWithOwner; }
    bool updatesOnChange() const { return m_updateOnChange; }

protected:
    virtual void initState(QObject *context) = 0;

private:
    friend QObject *wrapWithModel(VantorModel *model, QObject *child, const std::function<void()> &update);

    bool isOfElementType(const QObject *element) const;

    QString m_elementType;
    bool m_initialised = false;
    QPointer<QObject> m_owningElement;
    bool m_disposeWithOwner = true;
    bool m_updateOnChange = false;
};

// The models provided to context and its ancestors, nearest first.
QList<VantorModel *> providedModels(const QObject *context);

// The model of class M that an enclosing wrapWithModel provides, else a new one from builder;
// initialised with context either way.
template <typename M> M *createModel(QObject *context, const std::function<M *()> &builder) {
    M *model = nullptr;
    for (VantorModel *provided : providedModels(context))
        if ((model = qobject_cast<M *>(provided)))
            break;
    if (!model)
        model = builder();
    model->_init(context);
    return model;
}

// Provides model to child and everything below it; child's own createModel then finds it.
QObject *wrapWithModel(VantorModel *model, QObject *child, const std::function<void()> &update);
