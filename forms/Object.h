#pragma once
// What handlers receive: the sender, for key presses the character, and
// for keys going down the key's code and the state of the shift keys.
#include <QObject>

#include <cstdint>
#include <functional>

using TObject = QObject;

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;

// A key's virtual-key code: letters and digits as their capital ASCII,
// the arrows as below; 0 for a key the form does not name.
using WORD = std::uint16_t;
inline constexpr WORD VK_LEFT = 0x25;
inline constexpr WORD VK_UP = 0x26;
inline constexpr WORD VK_RIGHT = 0x27;
inline constexpr WORD VK_DOWN = 0x28;

// ssRepeat: the key is held down and this is the keyboard's repeat of it,
// not a press of its own.
using TShiftState = unsigned;
inline constexpr TShiftState ssShift = 1;
inline constexpr TShiftState ssAlt = 2;
inline constexpr TShiftState ssCtrl = 4;
inline constexpr TShiftState ssRepeat = 8;

using TKeyEvent = std::function<void(TObject* Sender, WORD& Key, TShiftState Shift)>;
