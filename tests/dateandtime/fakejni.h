/*
 * Stands in for a virtual machine by filling JNI's own function tables, so that native code makes
 * its usual calls and lands in static functions here. Those get no object of ours passed in and
 * find the recorder through s_current, which makes one live FakeJni at a time the rule. Set the
 * answers first, then hand out vm(), then read the recorded lists or fetch a registered native
 * with function(). Each call is recorded before its answer is chosen, so failed calls show up as
 * well.
 */
#pragma once

// A Java virtual machine reduced to what a library's JNI_OnLoad asks of it: GetEnv,
// FindClass, RegisterNatives and DeleteLocalRef. It records every call, and each answer can be
// made to fail.

#include <jni.h>

#include <QByteArray>
#include <QList>

class FakeJni
{
public:
    struct Native {
        QByteArray name;
        QByteArray signature;
        void *function = nullptr;

        // The function pointer is left out: two natives are equal when Java would see them as the
        // same method.
        bool operator==(const Native &other) const { return name == other.name && signature == other.signature; }
    };
    struct Registration {
        QByteArray className;
        QList<Native> natives;
    };

    // Table entries not set here stay null, so any other JNI call through this environment crashes
    // instead of passing unnoticed.
    FakeJni()
    {
        m_invoke.GetEnv = &getEnv;
        m_native.FindClass = &findClass;
        m_native.RegisterNatives = &registerNatives;
        m_native.DeleteLocalRef = &deleteLocalRef;
        m_vm.functions = &m_invoke;
        m_env.functions = &m_native;
        s_current = this;
    }
    ~FakeJni() { s_current = nullptr; }
    Q_DISABLE_COPY_MOVE(FakeJni)

    JavaVM *vm() { return &m_vm; }

    // Answers to give.
    jint getEnvResult = JNI_OK;
    QList<QByteArray> missingClasses;
    jint registerNativesResult = JNI_OK;

    // Calls received.
    QList<jint> requestedVersions;
    QList<QByteArray> foundClasses;
    QList<Registration> registrations;
    QList<QByteArray> deletedClasses;

    int callCount() const
    {
        return int(requestedVersions.size() + foundClasses.size() + registrations.size() + deletedClasses.size());
    }

    // The function registered for a class's native, or null.
    template<typename Function>
    Function function(const QByteArray &className, const QByteArray &name) const
    {
        // The first match wins if a class registers the same name twice.
        for (const Registration &registration : registrations) {
            if (registration.className != className)
                continue;
            for (const Native &native : registration.natives) {
                if (native.name == name)
                    return reinterpret_cast<Function>(native.function);
            }
        }
        return nullptr;
    }

private:
    // A class handle is its position in foundClasses, plus one.
    static jclass handle(qsizetype position) { return reinterpret_cast<jclass>(quintptr(position + 1)); }
    // Handle 3 is position 2. A null handle gives position -1, for which value() returns an empty
    // name.
    static QByteArray className(jclass handle) { return s_current->foundClasses.value(qsizetype(quintptr(handle)) - 1); }

    static jint JNICALL getEnv(JavaVM *, void **env, jint version)
    {
        s_current->requestedVersions.append(version);
        if (s_current->getEnvResult != JNI_OK) {
            *env = nullptr;
            return s_current->getEnvResult;
        }
        *env = &s_current->m_env;
        return JNI_OK;
    }

    static jclass JNICALL findClass(JNIEnv *, const char *name)
    {
        // A missing class takes a position too, which keeps the later handles in step with the
        // list.
        s_current->foundClasses.append(name);
        if (s_current->missingClasses.contains(name))
            return nullptr;
        return handle(s_current->foundClasses.size() - 1);
    }

    static jint JNICALL registerNatives(JNIEnv *, jclass clazz, const JNINativeMethod *methods, jint count)
    {
        Registration registration{className(clazz), {}};
        for (jint i = 0; i < count; ++i)
            registration.natives.append({methods[i].name, methods[i].signature, methods[i].fnPtr});
        s_current->registrations.append(registration);
        // The registration is already in the list, so function() finds its natives even when this
        // reports an error.
        return s_current->registerNativesResult;
    }

    static void JNICALL deleteLocalRef(JNIEnv *, jobject object)
    {
        s_current->deletedClasses.append(className(static_cast<jclass>(object)));
    }

    static inline FakeJni *s_current = nullptr;

    JNIInvokeInterface_ m_invoke{};
    JNINativeInterface_ m_native{};
    JavaVM m_vm{};
    JNIEnv m_env{};
};
