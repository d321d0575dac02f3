#pragma once

namespace rt {

// A passkey: an operation that takes a Badge<T> can be called by T alone,
// since only T can make one. So a class opens one narrow operation to the one
// class that needs it, rather than all its fields to a friend.
template<class T>
class Badge {
    friend T;
    Badge() = default;
};

}
