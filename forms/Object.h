#pragma once
// What handlers receive: the sender, and for key presses the character.
#include <QObject>

#include <functional>

using TObject = QObject;

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;
