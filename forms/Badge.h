#pragma once
// A call that only one class may make takes a Badge<ThatClass> as its first
// argument: only that class can make one, so the compiler, not a comment,
// keeps everyone else out. A badge received may be passed on.
template <class T> class Badge {
    friend T;
    Badge() = default;
};
