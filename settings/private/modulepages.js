// What the settings window and the phone settings page share: the modules shown, finding a
// module by its id, and making a module's page once. The modules are ConfigurationModules.

// The visible modules whose text holds `filterText` (lower case; "" for all), in order.
function shownModules(modules, filterText) {
    return Array.from(modules).filter(
        module => module.visible && (filterText === "" || module.text.toLowerCase().includes(filterText)))
}

// The shown modules by category, the categories in the order they first occur:
// [{category, modules}].
function groupsOf(modules, filterText) {
    const groups = []
    const byCategory = new Map()
    for (const module of shownModules(modules, filterText)) {
        let group = byCategory.get(module.category)
        if (!group) {
            group = { category: module.category, modules: [] }
            byCategory.set(module.category, group)
            groups.push(group)
        }
        group.modules.push(module)
    }
    return groups
}

// The first module whose moduleId equals `moduleId` loosely, as ids given from C++ may be
// numbers; null for none.
function moduleById(modules, moduleId) {
    for (let i = 0; i < modules.length; ++i) {
        if (modules[i].moduleId == moduleId)
            return modules[i]
    }
    return null
}

// The module's page from `cache`, made under `parent` on first use. Null, with a console error
// that `describe(component)` words, when it cannot be made; a failure is not kept, so the next
// request tries again.
function pageFor(cache, module, parent, describe) {
    const cached = cache[module.moduleId]
    if (cached)
        return cached
    const component = module.page()
    if (!component) {
        console.error("Unable to create component for moduleId", module.moduleId)
        return null
    }
    if (component.status === Component.Error) {
        console.error(describe(component))
        return null
    }
    const page = component.createObject(parent, module.initialProperties())
    if (!page) {
        console.error(describe(component))
        return null
    }
    if (page.title === "")
        page.title = module.text
    cache[module.moduleId] = page
    return page
}
