"""The town of the city view: its plan, buildings, ground and people."""
