// A member written without the lock that guards it. Compiled with the flags
// of our own code, clang's lock analysis must refuse it; if it does not, the
// compile of every other file proves nothing about the locks either.
#include "platform/Mutex.h"

class CGuarded {
public:
    void Set(int nValue) { m_nValue = nValue; }

private:
    CMutex m_mutex;
    int m_nValue GUARDED_BY(m_mutex) = 0;
};

int main() {
    CGuarded guarded;
    guarded.Set(1);
}
