#pragma once

// The fixtures of one test folder's Qt Quick Test runner (velmora_add_quicktest_runner()).

class QQmlEngine;

// Once, before any engine exists: files the tests read, environment the library reads.
void velmoraSetUpFixtures();
// For every engine the runner makes: what the tests reach from QML, as context properties.
void velmoraSetUpEngine(QQmlEngine *engine);
