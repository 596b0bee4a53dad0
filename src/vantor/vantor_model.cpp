/*
 * Gives a VantorModel its state once and links it to an owning element whose class matches its
 * element type. wrapWithModel attaches models to an object through a hidden ModelProvider child,
 * which holds one model per class. providedModels collects the models from an object and from
 * every one of its ancestors.
 */
#include "vantor/vantor_model.h"

#include <QMetaObject>

using namespace Qt::StringLiterals;

namespace {

// Holds the models that wrapWithModel gave to its parent object.
class ModelProvider : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    QList<QPointer<VantorModel>> models;
};

ModelProvider *providerOf(const QObject *object) {
    // Searches direct children only, so an object sees its own provider and not one on a
    // descendant.
    return object->findChild<ModelProvider *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

VantorModel::VantorModel(QString elementType, QObject *parent)
    : QObject(parent)
    , m_elementType(std::move(elementType)) {}

void VantorModel::_init(QObject *context) {
    // initState runs once; later calls only take a new owner, and only when the context's type
    // matches.
    if (!m_initialised) {
        initState(context);
        m_initialised = true;
    }
    if (context && isOfElementType(context))
        m_owningElement = context;
}

VantorModel *VantorModel::setOnUpdate(const std::function<void()> &) {
    m_updateOnChange = false;
    return this;
}

void VantorModel::maybeDispose() {
    if (m_disposeWithOwner)
        dispose();
    // The owner link is cleared even when the model is not disposed.
    m_owningElement = nullptr;
}

bool VantorModel::isOfElementType(const QObject *element) const {
    // A QML type's meta-object is named after it with a "_QMLTYPE_<n>" suffix.
    for (const QMetaObject *meta = element->metaObject(); meta; meta = meta->superClass()) {
        const QString name = QString::fromLatin1(meta->className());
        // Example: with element type "Card", the classes "Card" and "Card_QMLTYPE_12" match and
        // "Cards" does not. A match on any superclass also counts.
        if (name == m_elementType || name.startsWith(m_elementType + u"_QML"_s))
            return true;
    }
    return false;
}

QList<VantorModel *> providedModels(const QObject *context) {
    QList<VantorModel *> models;
    // Nearest first: the context's own provider, then each parent's in turn. Models that have
    // already been destroyed are skipped because QPointer reads null for them.
    for (const QObject *object = context; object; object = object->parent())
        if (const ModelProvider *provider = providerOf(object))
            for (const auto &model : provider->models)
                if (model)
                    models.append(model);
    return models;
}

QObject *wrapWithModel(VantorModel *model, QObject *child, const std::function<void()> &update) {
    model->setOnUpdate(update);
    // A wrapped model is no longer disposed by maybeDispose, which only clears its owner.
    model->m_disposeWithOwner = false;
    ModelProvider *provider = providerOf(child);
    if (!provider)
        provider = new ModelProvider(child);
    // A model of exactly the same class replaces the one already there.
    provider->models.removeIf([model](const QPointer<VantorModel> &provided) {
        return provided && provided->metaObject() == model->metaObject();
    });
    provider->models.append(model);
    return child;
}

#include "vantor_model.moc"
