package bctest;

import java.util.HashMap;
import java.util.Map;

// The values behind PreferencesHelper, in memory; a test may store some before the game starts.
public final class StoredPreferences {
    private static final Map<String, Object> values = new HashMap<>();

    private StoredPreferences() {}

    // The stored value when it has the fallback's type, else the fallback.
    public static synchronized Object get(String key, Object fallback) {
        Object value = values.get(key);
        return value != null && value.getClass() == fallback.getClass() ? value : fallback;
    }

    public static synchronized void put(String key, Object value) { values.put(key, value); }
}
