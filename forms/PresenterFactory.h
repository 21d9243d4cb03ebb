#pragma once
// Picks the presenter for a window: on an X server of the same machine the
// X shared-memory one, anywhere else (Wayland, a remote display) or with
// PTALVIK_PRESENTER=backingstore in the environment, the backing store.
#include "Presenter.h"

#include <memory>

class QWidget;

// For `window`, whose native window exists.
std::unique_ptr<Presenter> NewPresenter(QWidget& window);
